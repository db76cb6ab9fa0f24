// The designer's copy of the whole list to the clipboard ("Kopírovat vše")
// and its save to a CSV file ("Uložit jako…").  A short list is written at
// once; a longer one on a worker thread (ExportTask), its progress reported
// to the window's progress bar, until it ends or is cancelled.  The window
// hears of its start and end (RunningChanged) to set its actions.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "designer/export_task.h"

class QWidget;

namespace planetovka {

class ProgressShown;
class SolutionModel;

class ExportRun : public QObject {
    Q_OBJECT

public:
    // window: the owner of the file dialog and of the messages.
    ExportRun(QWidget* window, SolutionModel& list, ProgressShown& progress);
    ~ExportRun() override;  // cancels, silently

    bool Running() const { return task_ != nullptr; }
    // While running: a copy or a save, and the save's file.
    ExportTask::Kind Kind() const { return task_->GetKind(); }
    QString File() const;

    // The list as it is now, written on `threads` threads when it is long.
    void StartCopy(int threads);
    void StartSave(const QString& file, int threads);
    // Waits for the worker; a save leaves no file.
    void Cancel();

    // The file a save goes to, asked of the user (empty: none); a file
    // dialog in the folder of the last save unless an asker is set.
    QString AskFileName();
    void SetFileNameAsker(std::function<QString()> ask) { askFileName_ = std::move(ask); }
    const QString& SaveFolder() const { return saveFolder_; }
    void SetSaveFolder(const QString& folder) { saveFolder_ = folder; }

signals:
    void RunningChanged();

private:
    QString FileFromDialog();
    void Start(std::unique_ptr<ExportTask> task, int threads);
    void Watch();
    void Finish();
    void ShowState();

    QWidget* window_;
    SolutionModel& list_;
    ProgressShown& progress_;
    std::unique_ptr<ExportTask> task_;
    QTimer tick_;  // the progress and the end
    std::function<QString()> askFileName_;
    QString saveFolder_;  // where the last file was saved
};

}  // namespace planetovka
