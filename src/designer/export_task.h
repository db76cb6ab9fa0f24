// A copy of the designer's list to the clipboard, or a save of it to a CSV
// file, on a worker thread over a snapshot of the list, so that the window
// answers while millions of rows are written.  The window starts it, reads
// its progress, cancels it (which waits for the worker) and, when it has
// finished, takes its result on the window's thread: the clipboard's text
// or the file's fate.  A task the window drops is cancelled first; a save
// that did not finish leaves no file behind.
#pragma once

#include <QByteArray>
#include <atomic>
#include <string>

#include "core/list_export.h"
#include "core/work_pool.h"
#include "designer/solution_model.h"

namespace planetovka {

class ExportTask final : public ListReader {
public:
    enum class Kind { Copy, Save };

    // path: the file of a save (in the system's encoding).  The list as it
    // is now, with the limits in force now, is what the task writes; it
    // reads the list's rows and figures until it ends, and the list stops
    // it before it frees them.
    ExportTask(Kind kind, SolutionModel& list, ExportFormat format, std::string path = {});
    ~ExportTask() override;  // Cancel
    ExportTask(const ExportTask&) = delete;
    ExportTask& operator=(const ExportTask&) = delete;

    // On a worker thread, the text made on `threads` threads (see
    // WriteRows); or all of it on the calling thread.
    void Start(int threads);
    void RunHere();
    // Stops the work and waits for the worker; a save leaves no file.
    void Cancel();
    unsigned Reads() const override { return kListRows | kListFigures; }
    void StopReading() override { Cancel(); }

    Kind GetKind() const { return kind_; }
    std::int64_t Rows() const { return snapshot_.view.count; }
    std::int64_t RowsDone() const { return control_.rowsDone.load(std::memory_order_relaxed); }
    bool Finished() const { return finished_.load(std::memory_order_acquire); }

    // Once finished (the worker is then joined by Cancel or the destructor):
    // Failed with no FileProblem() is a failure of the work itself.
    ExportEnd End() const { return end_; }
    AtomicFile::Problem FileProblem() const { return problem_; }
    int FileError() const { return error_; }
    const std::string& Path() const { return path_; }
    // The text of a copy, "text/plain" in UTF-8.
    QByteArray TakeText() { return std::move(text_); }

private:
    void Run(int threads);

    const Kind kind_;
    SolutionModel& list_;
    ListSnapshot snapshot_;
    const ExportFormat format_;
    const std::string path_;
    ExportControl control_;
    WorkPool::Job worker_;
    std::atomic<bool> finished_{false};
    ExportEnd end_ = ExportEnd::Cancelled;
    AtomicFile::Problem problem_ = AtomicFile::Problem::None;
    int error_ = 0;
    QByteArray text_;
};

}  // namespace planetovka
