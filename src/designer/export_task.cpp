#include "designer/export_task.h"

#include <limits>
#include <new>

namespace planetovka {

namespace {

// The clipboard's text, made in one piece of about the size the export
// tells early, so that it is not copied as it grows.
class TextSink final : public ExportSink {
public:
    bool Write(const char* data, std::size_t size) override
    {
        if (size >
            static_cast<std::size_t>(std::numeric_limits<qsizetype>::max()) - static_cast<std::size_t>(text.size()))
            return false;
        text.append(data, static_cast<qsizetype>(size));
        return true;
    }
    void Expect(std::size_t bytes) override
    {
        if (bytes < static_cast<std::size_t>(std::numeric_limits<qsizetype>::max()))
            text.reserve(static_cast<qsizetype>(bytes));
    }
    QByteArray text;
};

}  // namespace

ExportTask::ExportTask(Kind kind, SolutionModel& list, ExportFormat format, std::string path)
    : kind_(kind), list_(list), snapshot_(list.Snapshot()), format_(std::move(format)), path_(std::move(path))
{
    list_.AddReader(this);
}

ExportTask::~ExportTask()
{
    Cancel();
    list_.RemoveReader(this);
}

void ExportTask::Start(int threads)
{
    // On a thread of the program's pool, or here when none can be had.
    worker_ = WorkPool::Shared().Start([this, threads](std::stop_token) { Run(threads); });
}

void ExportTask::RunHere() { Run(1); }

void ExportTask::Cancel()
{
    control_.cancel = true;
    worker_.Join();
}

void ExportTask::Run(int threads)
{
    // No exception leaves a worker's thread: memory that runs out ends the
    // task as such.
    try {
        if (kind_ == Kind::Copy) {
            TextSink sink;
            end_ = WriteRows(*snapshot_.rows, snapshot_.view, format_, sink, control_, threads);
            if (end_ == ExportEnd::Done) text_ = std::move(sink.text);
        } else {
            AtomicFile file;
            if (!file.Open(path_)) {
                end_ = ExportEnd::Failed;
            } else {
                end_ = WriteRows(*snapshot_.rows, snapshot_.view, format_, file, control_, threads);
                if (end_ == ExportEnd::Done && !file.Commit()) end_ = ExportEnd::Failed;
            }
            problem_ = file.Failure();
            error_ = file.Error();
            // Not committed, the file leaves nothing as it goes.
        }
    } catch (const std::bad_alloc&) {
        text_.clear();
        end_ = ExportEnd::OutOfMemory;
    } catch (...) {
        // Whatever else failed ends the task as failed, never the program.
        text_.clear();
        end_ = ExportEnd::Failed;
    }
    finished_.store(true, std::memory_order_release);
}

}  // namespace planetovka
