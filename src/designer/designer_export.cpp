// The designer's copy and save of the whole list.
#include "designer_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>

#include "check_cells.h"
#include "check_texts.h"
#include "core_texts.h"
#include "checks.h"
#include "details_dialog.h"
#include "entry_controller.h"
#include "export_task.h"
#include "field_rule.h"
#include "limits_dialog.h"
#include "load_dialog.h"
#include "load_fields.h"
#include "list_export.h"
#include "look.h"
#include "numformat.h"
#include "parallel_search.h"
#include "relations.h"
#include "shown_text.h"
#include "sketch.h"
#include "solution_list_view.h"
#include "solution_model.h"
#include "state.h"

#include "designer_pace.h"

namespace planetovka {

namespace {

// A copy or save of this many rows at most is written at once; a longer one
// on a worker thread, its progress shown this often.
constexpr std::int64_t kRowsWrittenAtOnce = 20000;

// Why a save failed, for the user.
QString SaveFailure(const ExportTask& task)
{
    // StartSave turned the name into bytes with QFile::encodeName, and decodeName reverses that,
    // so the message shows the path as the user chose it. The folder is taken from the same path
    // for the messages that blame the folder.
    const QString file = QFile::decodeName(QByteArray::fromStdString(task.Path()));
    const QString folder = QFileInfo(file).absolutePath();
    if (task.End() == ExportEnd::OutOfMemory)
        return QCoreApplication::translate("planetovka::TForm2", "Seznam nelze uložit: není dost paměti.");
    // Tested before the switch: a save that failed with no file problem recorded has no system
    // error worth naming, and would otherwise fall into the default case, which prints
    // FileError().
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

    // Whatever the cases above don't name is reported with the system's own error number, so the
    // user still has something to look up.
    default:
        return QCoreApplication::translate("planetovka::TForm2",
                                           "Seznam nelze uložit do souboru „%1“ (chyba systému %2).")
            .arg(file)
            .arg(task.FileError());
    }
}
}  // namespace


void TForm2::CopyAllSolutions()
{
    // One copy or save at a time. The two Waits() tests cover a request that is still waiting for
    // the rows' checks, when export_ is still null and wouldn't stop a second one.
    if (export_ || Waits(AfterChecks::CopyAll) || Waits(AfterChecks::Save)) return;
    WithAllChecks(AfterChecks::CopyAll);
}

void TForm2::StartCopyAll()
{
    StartExport(
        std::make_unique<ExportTask>(ExportTask::Kind::Copy, *solutions_, ClipboardFormat(DecimalSeparator())));
}

void TForm2::SaveSolutions()
{
    // The same test as in CopyAllSolutions, made before the dialog opens, so that nobody is asked
    // for a name that would then be dropped.
    if (export_ || Waits(AfterChecks::CopyAll) || Waits(AfterChecks::Save)) return;
    const QString name = AskFileName();
    if (name.isEmpty()) return;
    // Only an accepted name changes the folder; AskFileName opens the next dialog there.
    saveFolder_ = QFileInfo(name).absolutePath();
    // Stored before WithAllChecks, which is told only what to do next and gets no file name.
    fileAfterChecks_ = name;
    WithAllChecks(AfterChecks::Save);
}

void TForm2::StartSave(const QString& name)
{
    // The list as it is after the dialog: a search may have listed more.
    StartExport(std::make_unique<ExportTask>(ExportTask::Kind::Save, *solutions_, CsvFormat(DecimalSeparator()),
                                             QFile::encodeName(name).toStdString()));
}

QString TForm2::AskFileName()
{
    // A function set here replaces the dialog. Its answer is treated like the dialog's: an empty
    // string means no file was chosen.
    if (askFileName_) return askFileName_();
    QFileDialog dialog(this, tr("Uložit seznam řešení"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({tr("Soubory CSV (*.csv)"), tr("Všechny soubory (*)")});
    // Added when the typed name has no suffix: "list" becomes "list.csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(saveFolder_.isEmpty() ? QDir::homePath() : saveFolder_);
    dialog.selectFile(tr("reseni.csv"));
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

// Takes over the task and decides how it runs. No other export may be under way, since the
// assignment to export_ would destroy it.
void TForm2::StartExport(std::unique_ptr<ExportTask> task)
{
    export_ = std::move(task);
    // 20000 rows are still written here, and the export is finished before this returns; 20001
    // rows go to the worker, and FinishExport comes later through WatchExport.
    if (export_->Rows() <= kRowsWrittenAtOnce) {
        export_->RunHere();
        FinishExport();
        return;
    }
    export_->Start(ListThreads(search_ && runAllowed_));
    // Needs export_ set and its worker started, as it takes the state to show from export_.
    ShowExportState();
    exportTick_.start();
}

void TForm2::WatchExport()
{
    // A call after the export was finished or cancelled finds nothing to do.
    if (!export_) return;
    if (export_->Finished()) {
        FinishExport();
        return;
    }
    // The share of rows written, scaled to the bar: 50000 of 200000 rows give 0.25, which is 250
    // on a bar with a maximum of 1000. The lower bound of 1 keeps an empty list from dividing by
    // zero.
    const double done =
        static_cast<double>(export_->RowsDone()) / static_cast<double>(std::max<std::int64_t>(export_->Rows(), 1));
    ProgressBar1->setValue(static_cast<int>(std::lround(done * ProgressBar1->maximum())));
}

void TForm2::FinishExport()
{
    exportTick_.stop();
    // Moved out first, so that export_ is null when ShowExportState runs and the actions are
    // enabled again. The local pointer keeps the task alive for its text or its error below.
    std::unique_ptr<ExportTask> task = std::move(export_);
    task->Cancel();  // the worker has ended: joined
    ShowExportState();
    const bool copy = task->GetKind() == ExportTask::Kind::Copy;
    switch (task->End()) {
    case ExportEnd::Done:
        if (copy) {
            // UTF-8 as it was written, without a copy in UTF-16.
            auto* mime = new QMimeData;
            const QByteArray text = task->TakeText();
            mime->setData(QStringLiteral("text/plain;charset=utf-8"), text);
            // The same bytes under the plain type too, for programs that don't ask for a charset.
            // QByteArray shares its data, so the text isn't held twice.
            mime->setData(QStringLiteral("text/plain"), text);
            // The clipboard takes ownership of mime, so it isn't deleted here.
            QGuiApplication::clipboard()->setMimeData(mime);
        }
        break;
    case ExportEnd::Cancelled: break;
    case ExportEnd::OutOfMemory:
    case ExportEnd::Failed:
        ShowMessage(this, CoreText(kErrorCaption),
                    copy ? tr("Seznam nelze zkopírovat: na schránku není dost paměti.")
                         : SaveFailure(*task));
        break;
    }
}

void TForm2::CancelExport()
{
    if (!export_) return;
    exportTick_.stop();
    // Waits for the worker; a save leaves no file.
    export_.reset();
    // After the reset, so that it sees no export and restores the actions and the progress
    // display.
    ShowExportState();
}

// Derives everything from export_ and search_, so it has to be called after each change of
// export_.
void TForm2::ShowExportState()
{
    const bool running = export_ != nullptr;
    // The limits and the load stay as they are while the rows are written with
    // their figures and marks (the details' "Zatížení…" goes by the same
    // action).
    QAction* load = findChild<QAction*>(QStringLiteral("LoadAction"));
    // The load action is looked up by name and may be null, hence the test in the loop.
    for (QAction* a : {CopyAction, CopyAllAction, SaveAction, LimitsAction, load})
        if (a) a->setEnabled(!running);
    CancelExportAction->setVisible(running);
    if (running) {
        const bool copy = export_->GetKind() == ExportTask::Kind::Copy;
        CancelExportAction->setText(copy ? tr("Zrušit kopírování")
                                         : tr("Zrušit ukládání"));
        // The bar is shared with the search and may still hold its value.
        ProgressBar1->setValue(0);
        ShowText(ProgressLabel, copy ? tr("Kopírování") : tr("Ukládání"));
    } else if (search_) {
        // The export has ended while a search exists: the bar and its label go back to the
        // search's progress.
        UpdateProgress();
    } else {
        ClearProgress();
    }
}

}  // namespace planetovka
