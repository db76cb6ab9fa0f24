#include "core/list_export.h"

#include "core/check_texts.h"
#include "core/work_pool.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace planetovka {

namespace {

// The rows are written in parts, each made into a text of its own (on
// several threads, in any order) and handed on in order.
constexpr std::int64_t kPartRows = 16384;

// A part's text: bytes[0, used), the buffer kept for the next part.
struct PartText {
    std::vector<char> bytes;
    std::size_t used = 0;
    std::int64_t part = -1;
    bool ready = false;
};

char* Copy(char* out, std::string_view text) { return std::copy(text.begin(), text.end(), out); }

// The column whose cells are names, not numbers.
constexpr int kVerdictColumn = kRecordColumnCount + static_cast<int>(CheckColumn::Verdict);

// The cell [first, last) in quotes, in place (its text holds no quote);
// returns its new end.
char* Quote(char* first, char* last)
{
    std::copy_backward(first, last, last + 1);
    *first = '"';
    last[1] = '"';
    return last + 2;
}

std::string Heading(int column, const ExportFormat& format)
{
    const std::string_view text = ColumnHeading(column);
    const bool quote = format.quoteHeadings && (text.find(format.cellSeparator) != std::string_view::npos ||
                                                text.find_first_of("\"\r\n") != std::string_view::npos);
    if (!quote) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

ExportFormat ClipboardFormat(std::string_view decimalSeparator)
{
    return ExportFormat{"\t", std::string(decimalSeparator), false};
}

ExportFormat CsvFormat(std::string_view decimalSeparator)
{
    return ExportFormat{decimalSeparator == "," ? ";" : ",", std::string(decimalSeparator), true};
}

namespace {

class RowWriter {
public:
    RowWriter(const ListedRows& rows, const ViewRows& view, const ExportFormat& format)
        : rows_(rows),
          view_(view),
          cellSeparator_(format.cellSeparator),
          decimal_(format.decimalSeparator),
          quote_(format.quoteHeadings),
          // A cell holds its number's characters and at most one decimal
          // separator.
          lineRoom_(kSolutionColumnCount * (kMostCellChars + decimal_.size() + cellSeparator_.size()) + 3)
    {
    }

    std::int64_t Parts() const { return (view_.count + kPartRows - 1) / kPartRows; }
    std::int64_t RowsBefore(std::int64_t part) const { return std::min(view_.count, part * kPartRows); }

    void Write(std::int64_t part, PartText& text) const
    {
        text.used = 0;
        const auto line = [&](std::int64_t, const ListedRow& row) { Line(row, text); };
        const std::int64_t first = RowsBefore(part), last = RowsBefore(part + 1);
        if (view_.identity)
            rows_.ForEach(first, last, line);
        else
            for (std::int64_t at = first; at < last; ++at) line(at, rows_.Row(view_.SearchIndex(at)));
        text.part = part;
    }

    // About how many bytes all the rows take: the mean of rows spread over
    // the view.
    std::size_t Estimate() const
    {
        const std::int64_t samples = std::min<std::int64_t>(view_.count, 512);
        PartText text;
        for (std::int64_t i = 0; i < samples; ++i) Line(rows_.Row(view_.SearchIndex(i * view_.count / samples)), text);
        if (samples == 0) return 0;
        return static_cast<std::size_t>(static_cast<double>(text.used) / static_cast<double>(samples) *
                                        static_cast<double>(view_.count) * 1.03);
    }

private:
    void Line(const ListedRow& row, PartText& text) const
    {
        if (text.bytes.size() - text.used < lineRoom_)
            text.bytes.resize(std::max(2 * text.bytes.size(), text.used + lineRoom_));
        char* at = text.bytes.data() + text.used;
        for (int c = 0; c < kSolutionColumnCount; ++c) {
            if (c > 0) at = Copy(at, cellSeparator_);
            char* const cell = at;
            at = WriteCell(at, row, c, decimal_);
            // Only the checks' verdict, a list of names, can hold the
            // separator (", " between them against a CSV file's ",").
            if (c == kVerdictColumn && quote_ &&
                std::string_view(cell, static_cast<std::size_t>(at - cell)).find(cellSeparator_) !=
                    std::string_view::npos)
                at = Quote(cell, at);
        }
        *at++ = '\n';
        text.used = static_cast<std::size_t>(at - text.bytes.data());
    }

    const ListedRows& rows_;
    const ViewRows& view_;
    const std::string_view cellSeparator_, decimal_;
    const bool quote_;
    const std::size_t lineRoom_;
};

// The parts made by `threads` workers, at most two parts ahead of the sink
// each, and handed to the sink in order by the calling thread.
class Pipeline {
public:
    // On the program's pool: as many workers as it has threads for, up to
    // `threads`; Workers() says how many.
    Pipeline(const RowWriter& writer, int threads) : writer_(writer), slots_(2 * static_cast<std::size_t>(threads))
    {
        for (int t = 0; t < threads; ++t) {
            WorkPool::Job worker = WorkPool::Shared().TryStart([this](std::stop_token) { Work(); });
            if (!worker.Started()) break;
            workers_.push_back(std::move(worker));
        }
    }
    ~Pipeline()
    {
        Stop();
        for (WorkPool::Job& w : workers_) w.Join();
    }
    int Workers() const { return static_cast<int>(workers_.size()); }

    // The part's text once it is made; null when the work stopped.
    PartText* Wait(std::int64_t part)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        PartText& slot = Slot(part);
        changed_.wait(lock, [&] { return stop_ || (slot.ready && slot.part == part); });
        return stop_ ? nullptr : &slot;
    }
    // The part is handed on: its buffer takes a later one.
    void Done(std::int64_t part)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Slot(part).ready = false;
        handed_ = part + 1;
        changed_.notify_all();
    }
    void Stop()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        changed_.notify_all();
    }
    bool OutOfMemory() const { return outOfMemory_; }

private:
    PartText& Slot(std::int64_t part) { return slots_[static_cast<std::size_t>(part) % slots_.size()]; }

    void Work()
    {
        for (;;) {
            std::int64_t part = 0;
            PartText* slot = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, [&] {
                    return stop_ || next_ >= writer_.Parts() ||
                           next_ < handed_ + static_cast<std::int64_t>(slots_.size());
                });
                if (stop_ || next_ >= writer_.Parts()) return;
                part = next_++;
                slot = &Slot(part);
            }
            try {
                writer_.Write(part, *slot);
            } catch (const std::bad_alloc&) {
                outOfMemory_ = true;
                Stop();
                return;
            } catch (...) {
                // The export ends as failed; the caller hears it from Wait.
                Stop();
                return;
            }
            std::lock_guard<std::mutex> lock(mutex_);
            slot->ready = true;
            changed_.notify_all();
        }
    }

    const RowWriter& writer_;
    std::vector<PartText> slots_;
    std::vector<WorkPool::Job> workers_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::int64_t next_ = 0;    // the next part to make
    std::int64_t handed_ = 0;  // parts handed to the sink
    bool stop_ = false;
    std::atomic<bool> outOfMemory_{false};
};

ExportEnd WriteParts(const RowWriter& writer, const std::string& header, ExportSink& sink, ExportControl& control,
                     int threads)
{
    sink.Expect(header.size() + writer.Estimate());
    if (!sink.Write(header.data(), header.size())) return ExportEnd::Failed;
    const std::int64_t parts = writer.Parts();
    const auto handOn = [&](std::int64_t part, const PartText& text) {
        if (!sink.Write(text.bytes.data(), text.used)) return false;
        control.rowsDone.store(writer.RowsBefore(part + 1), std::memory_order_relaxed);
        return true;
    };
    std::unique_ptr<Pipeline> pipeline;
    if (threads > 1 && parts > 1) {
        pipeline = std::make_unique<Pipeline>(writer, threads);
        // Without a thread to make the text, the calling thread makes it.
        if (pipeline->Workers() == 0) pipeline.reset();
    }
    if (!pipeline) {
        PartText text;
        for (std::int64_t part = 0; part < parts; ++part) {
            if (control.cancel.load(std::memory_order_relaxed)) return ExportEnd::Cancelled;
            writer.Write(part, text);
            if (!handOn(part, text)) return ExportEnd::Failed;
        }
        return ExportEnd::Done;
    }
    for (std::int64_t part = 0; part < parts; ++part) {
        if (control.cancel.load(std::memory_order_relaxed)) return ExportEnd::Cancelled;
        const PartText* text = pipeline->Wait(part);
        if (!text) return pipeline->OutOfMemory() ? ExportEnd::OutOfMemory : ExportEnd::Failed;
        if (!handOn(part, *text)) return ExportEnd::Failed;
        pipeline->Done(part);
    }
    return ExportEnd::Done;
}

}  // namespace

ExportEnd WriteRows(const ListedRows& rows, const ViewRows& view, const ExportFormat& format, ExportSink& sink,
                    ExportControl& control, int threads)
{
    std::string header;
    for (int c = 0; c < kSolutionColumnCount; ++c) {
        if (c > 0) header += format.cellSeparator;
        header += Heading(c, format);
    }
    header += '\n';
    try {
        return WriteParts(RowWriter(rows, view, format), header, sink, control, threads);
    } catch (const std::bad_alloc&) {
        return ExportEnd::OutOfMemory;
    } catch (...) {
        return ExportEnd::Failed;
    }
}

std::string RowsText(const ListedRows& rows, const ViewRows& view, const ExportFormat& format)
{
    StringSink sink;
    ExportControl control;
    WriteRows(rows, view, format, sink, control, 1);
    return std::move(sink.text);
}

// ---------------------------------------------------------------------------

namespace {

// A write past the file-size limit (ulimit -f) fails with EFBIG, which a
// save reports, instead of ending the program with SIGXFSZ and leaving its
// temporary file: the signal is ignored from the program's start, unless
// whoever started it chose a handler of their own.
const bool kFileSizeSignalIgnored = [] {
    struct sigaction now {};
    if (sigaction(SIGXFSZ, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) std::signal(SIGXFSZ, SIG_IGN);
    return true;
}();

}  // namespace

bool FileSizeSignalIgnored() { return kFileSizeSignalIgnored; }

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Fail(int error)
{
    error_ = error;
    switch (error) {
    case ENOENT:
    case ENOTDIR: problem_ = Problem::NoFolder; break;
    case EISDIR: problem_ = Problem::IsFolder; break;
    case EACCES:
    case EPERM:
    case EROFS: problem_ = Problem::NoPermission; break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: problem_ = Problem::NoSpace; break;
    default: problem_ = Problem::Other; break;
    }
    return false;
}

bool AtomicFile::Open(const std::string& path)
{
    Discard();
    path_ = path;
    problem_ = Problem::None;
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) return Fail(EISDIR);
    // A name that is a folder would only fail at the rename, after all the work.
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) return Fail(EISDIR);
    // Made new (O_EXCL) under a name of its own, with the mode an ordinary
    // file gets: the process's umask applies, and nothing process-wide
    // changes meanwhile.
    static std::atomic<std::uint64_t> made{0};
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::uint64_t mix = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                            (static_cast<std::uint64_t>(getpid()) << 32) ^ (made.fetch_add(1) * 0x9E3779B97F4A7C15u);
        std::string temp = folder + "." + name + ".";
        for (int i = 0; i < 6; ++i) {
            mix = mix * 6364136223846793005u + 1442695040888963407u;
            temp += kLetters[(mix >> 33) % (sizeof kLetters - 1)];
        }
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            fd_ = fd;
            temp_ = std::move(temp);
            return true;
        }
        if (errno != EEXIST && errno != EINTR) return Fail(errno);
    }
    return Fail(EEXIST);
}

bool AtomicFile::Write(const char* data, std::size_t size)
{
    if (fd_ < 0) return false;
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return Fail(errno);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool AtomicFile::Commit()
{
    if (fd_ < 0) return false;
    // On the disk before it takes the name: after a crash the name holds the
    // old file or the whole new one.
    if (fdatasync(fd_) != 0 && errno != EINVAL) return Fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) return Fail(errno);
    if (std::rename(temp_.c_str(), path_.c_str()) != 0) return Fail(errno);
    temp_.clear();
    return true;
}

void AtomicFile::Discard()
{
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        unlink(temp_.c_str());
        temp_.clear();
    }
}

}  // namespace planetovka
