// The list written out as text: a header row and the rows of a view, the
// cells as the list shows them, for the clipboard (tab-separated) or a CSV
// file.  Millions of rows are written on a worker thread in a few seconds,
// with no text made per cell, reporting their progress and stopping when
// asked; a file is written under a temporary name and takes its name only
// when it is complete.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/list_columns.h"
#include "core/solution_view.h"

namespace planetovka {

struct ExportFormat {
    std::string cellSeparator;
    std::string decimalSeparator;  // UTF-8
    // A heading holding the separator, a quote or a line break is quoted
    // (a CSV file's rule), and so is a "kontrola" cell holding the separator
    // (its names joined by ", "); the other cells, numbers, never hold them.
    bool quoteHeadings = false;
};

// Tab-separated, as spreadsheets paste columns.
ExportFormat ClipboardFormat(std::string_view decimalSeparator);
// ";" between the cells with a decimal comma, so that spreadsheets of such
// a locale split the columns; otherwise ",".
ExportFormat CsvFormat(std::string_view decimalSeparator);

class ExportSink {
public:
    virtual ~ExportSink() = default;
    // The next bytes; false when they could not be taken, which ends the
    // export.
    virtual bool Write(const char* data, std::size_t size) = 0;
    // About how many bytes the whole export makes (a few per cent more),
    // told once, before the first bytes.
    virtual void Expect(std::size_t) {}
};

// The bytes kept in memory, as one string.
class StringSink final : public ExportSink {
public:
    bool Write(const char* data, std::size_t size) override
    {
        text.append(data, size);
        return true;
    }
    std::string text;
};

// The progress of an export on another thread, and the request to stop it.
struct ExportControl {
    std::atomic<std::int64_t> rowsDone{0};
    std::atomic<bool> cancel{false};
};

enum class ExportEnd { Done, Cancelled, Failed, OutOfMemory };

// The header row, then the view's rows in its order; every line ends with
// "\n".  With more than one thread the text is made on that many worker
// threads, which read rows, and the calling thread hands it to the sink;
// with one, the calling thread does both.
ExportEnd WriteRows(const ListedRows& rows, const ViewRows& view, const ExportFormat& format, ExportSink& sink,
                    ExportControl& control, int threads);

// The same into a string, for a few rows.
std::string RowsText(const ListedRows& rows, const ViewRows& view, const ExportFormat& format);

// A file written under a temporary name in its folder (".name.XXXXXX"),
// renamed to its name by Commit; until then an existing file of that name
// stays as it was, and a file not committed leaves nothing behind.
// Whether SIGXFSZ is ignored (from the program's start), so that a write
// past the file-size limit fails with EFBIG.
bool FileSizeSignalIgnored();

class AtomicFile final : public ExportSink {
public:
    enum class Problem { None, NoFolder, IsFolder, NoPermission, NoSpace, Other };

    AtomicFile() = default;
    ~AtomicFile() override;  // Discard, unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool Open(const std::string& path);
    bool Write(const char* data, std::size_t size) override;
    // Writes the file to the disk and gives it its name.
    bool Commit();
    // Removes the temporary file.
    void Discard();

    // Why the last step failed, and the system's error number.
    Problem Failure() const { return problem_; }
    int Error() const { return error_; }

private:
    bool Fail(int error);

    std::string path_, temp_;
    int fd_ = -1;
    Problem problem_ = Problem::None;
    int error_ = 0;
};

}  // namespace planetovka
