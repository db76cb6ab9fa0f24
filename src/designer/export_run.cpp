/*
 * Turns a request to copy or save the list into an ExportTask and sees it through to its result on
 * the window's thread. The start functions build the task and hand it to Start, which either runs
 * it to its end at once or puts it on a worker and lets a timer poll it. Both ways meet in Finish,
 * which fills the clipboard or shows why the work failed. The held task is the one shared state:
 * while it is set the run counts as running, so it is set or cleared before ShowState tells the
 * listeners.
 */
#include "designer/export_run.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>
#include <algorithm>

#include "core/list_export.h"
#include "core/numformat.h"
#include "designer/progress_shown.h"
#include "designer/solution_model.h"
#include "entry/core_texts.h"
#include "entry/entry_controller.h"

namespace planetovka {

namespace {

// A copy or save of this many rows at most is written at once; a longer one
// on a worker thread, its progress shown this often.
constexpr std::int64_t kRowsWrittenAtOnce = 20000;
constexpr int kExportTickMs = 30;

// Why a save failed, for the user.
QString SaveFailure(const ExportTask& task)
{
    const QString file = QFile::decodeName(QByteArray::fromStdString(task.Path()));
    const QString folder = QFileInfo(file).absolutePath();
    // Tested before the file's problem: memory that runs out while rows are written leaves
    // FileProblem() at None, which would otherwise be told as a write error.
    if (task.End() == ExportEnd::OutOfMemory)
        return QCoreApplication::translate("planetovka::TForm2", "Seznam nelze uložit: není dost paměti.");
    if (task.FileProblem() == AtomicFile::Problem::None)
        return QCoreApplication::translate("planetovka::TForm2",
                                           "Seznam nelze uložit: při zápisu došlo k chybě. Soubor „%1“ nebyl zapsán.")
            .arg(file);
    switch (task.FileProblem()) {
    case AtomicFile::Problem::NoFolder:
        return QCoreApplication::translate("planetovka::TForm2", "Seznam nelze uložit: složka „%1“ neexistuje.")
            .arg(folder);
    case AtomicFile::Problem::IsFolder:
        return QCoreApplication::translate("planetovka::TForm2", "Seznam nelze uložit: „%1“ je složka.").arg(file);
    case AtomicFile::Problem::NoPermission:
        return QCoreApplication::translate("planetovka::TForm2", "Seznam nelze uložit: do složky „%1“ nelze zapisovat.")
            .arg(folder);
    case AtomicFile::Problem::NoSpace:
        return QCoreApplication::translate("planetovka::TForm2",
                                           "Seznam nelze uložit: na disku není dost místa. Soubor „%1“ nebyl zapsán.")
            .arg(file);

    default:
        return QCoreApplication::translate("planetovka::TForm2",
                                           "Seznam nelze uložit do souboru „%1“ (chyba systému %2).")
            .arg(file)
            .arg(task.FileError());
    }
}

}  // namespace

// The window owns the run as its QObject parent. The list must still exist when the run goes,
// since the destructor of a held task removes itself from the list's readers.
ExportRun::ExportRun(QWidget* window, SolutionModel& list, ProgressShown& progress)
    : QObject(window), window_(window), list_(list), progress_(progress)
{
    tick_.setInterval(kExportTickMs);
    connect(&tick_, &QTimer::timeout, this, &ExportRun::Watch);
}

ExportRun::~ExportRun()
{
    // Waits for the worker, without a word to the window, which is going.
    tick_.stop();
    task_.reset();
}

// Needs a held task, as it reads the path without a test; for a copy the path is empty.
QString ExportRun::File() const { return QFile::decodeName(QByteArray::fromStdString(task_->Path())); }

void ExportRun::StartCopy(int threads)
{
    Start(std::make_unique<ExportTask>(ExportTask::Kind::Copy, list_, ClipboardFormat(DecimalSeparator())), threads);
}

void ExportRun::StartSave(const QString& file, int threads)
{
    // The list as it is after the dialog: a search may have listed more.
    Start(std::make_unique<ExportTask>(ExportTask::Kind::Save, list_, CsvFormat(DecimalSeparator()),
                                       QFile::encodeName(file).toStdString()),
          threads);
}

QString ExportRun::AskFileName()
{
    const QString file = askFileName_ ? askFileName_() : FileFromDialog();
    // An empty name means the user gave up, and the folder of the previous choice stays.
    if (!file.isEmpty()) saveFolder_ = QFileInfo(file).absolutePath();
    return file;
}

QString ExportRun::FileFromDialog()
{
    QFileDialog dialog(window_, QCoreApplication::translate("planetovka::TForm2", "Uložit seznam řešení"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QCoreApplication::translate("planetovka::TForm2", "Soubory CSV (*.csv)"),
                           QCoreApplication::translate("planetovka::TForm2", "Všechny soubory (*)")});
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(saveFolder_.isEmpty() ? QDir::homePath() : saveFolder_);
    dialog.selectFile(QCoreApplication::translate("planetovka::TForm2", "reseni.csv"));
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

void ExportRun::Start(std::unique_ptr<ExportTask> task, int threads)
{
    task_ = std::move(task);
    // Exactly 20000 rows are still written here, 20001 go to a worker. On the short way
    // RunningChanged comes once, from Finish, with Running() already false.
    if (task_->Rows() <= kRowsWrittenAtOnce) {
        task_->RunHere();
        Finish();
        return;
    }
    task_->Start(threads);
    ShowState();
    tick_.start();
}

void ExportRun::Watch()
{
    if (!task_) return;
    // Finished() reads with acquire what the worker stored with release, so the results written
    // before it are visible in Finish.
    if (task_->Finished()) {
        Finish();
        return;
    }
    // A fraction from 0 to 1: 50000 of 200000 rows give 0.25. The cast comes first, as an integer
    // division would stay at 0 until the end.
    const double done =
        static_cast<double>(task_->RowsDone()) / static_cast<double>(std::max<std::int64_t>(task_->Rows(), 1));
    progress_.Move(ProgressShown::Job::Export, done);
}

void ExportRun::Finish()
{
    tick_.stop();
    // Taken out of the member first, so that listeners of RunningChanged find no run, while the
    // result stays readable here until the function returns.
    std::unique_ptr<ExportTask> task = std::move(task_);
    task->Cancel();  // the worker has ended: joined
    ShowState();
    const bool copy = task->GetKind() == ExportTask::Kind::Copy;
    switch (task->End()) {
    case ExportEnd::Done:
        if (copy) {
            // UTF-8 as it was written, without a copy in UTF-16.
            auto* mime = new QMimeData;
            const QByteArray text = task->TakeText();
            mime->setData(QStringLiteral("text/plain;charset=utf-8"), text);
            // Both formats share one buffer, as QByteArray copies only when changed.
            mime->setData(QStringLiteral("text/plain"), text);
            // The clipboard takes ownership of the data object, so it is not deleted here.
            QGuiApplication::clipboard()->setMimeData(mime);
        }
        break;
    // Ends without a message; the list can stop a task too, through StopReading, before it frees
    // its rows.
    case ExportEnd::Cancelled: break;
    case ExportEnd::OutOfMemory:
    case ExportEnd::Failed:
        ShowMessage(window_, CoreText(kErrorCaption),
                    copy ? QCoreApplication::translate("planetovka::TForm2",
                                                       "Seznam nelze zkopírovat: na schránku není dost paměti.")
                         : SaveFailure(*task));
        break;
    }
}

void ExportRun::Cancel()
{
    if (!task_) return;
    // Finish is not reached from here, so a copy that has ended but was not yet noticed by Watch
    // is dropped and the clipboard keeps its content.
    tick_.stop();
    // Waits for the worker; a save leaves no file.
    task_.reset();
    ShowState();
}

void ExportRun::ShowState()
{
    emit RunningChanged();
    if (!task_) {
        // Also reached after a short run, for which Show was never called.
        progress_.End(ProgressShown::Job::Export);
        return;
    }
    const bool copy = task_->GetKind() == ExportTask::Kind::Copy;
    progress_.Show(ProgressShown::Job::Export, 0,
                   copy ? QCoreApplication::translate("planetovka::TForm2", "Kopírování")
                        : QCoreApplication::translate("planetovka::TForm2", "Ukládání"));
}

}  // namespace planetovka
