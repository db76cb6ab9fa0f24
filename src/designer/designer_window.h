// The designer window: the design parameters of the tooth-number and
// profile-shift search, the search with its pause and clear, the list of
// solutions, the chosen solution with its sketch, and the way back to the
// calculator.
//
// The controls carry the names of the window definition (Edit1, Label39, ...),
// also as their object names.  designer_layout.cpp creates and places them;
// designer_window.cpp holds the handlers.
//
// The search runs on worker threads while the click handler of "Výpočet"
// lets the window's events through and lists, in the search's order, the
// rows the workers have found, so that every control keeps working while it
// runs.
#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "checks.h"
#include "design_params.h"
#include "geometry.h"
#include "search.h"
#include "solution_view.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QAction;
class QCheckBox;

namespace planetovka {

class DetailsDialog;
class EntryController;
class ExportTask;
class LimitsDialog;
class LoadDialog;
struct RatingInputs;
class PaintBox;
class ParallelSearch;
class SolutionListView;
class SolutionModel;

class TForm2 : public QDialog {
    Q_OBJECT
    using Clock = std::chrono::steady_clock;

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Click handlers.
    void Button1Click();  // "Výpočet"
    void Button2Click();  // "Zpět"
    void Button3Click();  // "Konec"
    void Button4Click();  // "Vymazat"
    void Button5Click();  // "Pozastavit" / "Pokračovat"

    // The row selected in the list becomes the chosen solution.
    void ChooseSolution();
    // "Podrobnosti…" (Ctrl+D): the details of the chosen set, in a window
    // that follows the choice.
    void DetailsButtonClick();
    // The selected row, or the whole list when none is, to the clipboard
    // (Ctrl+C in the list and its "Kopírovat").
    void CopySolutions();
    // Every row in the list's order, to the clipboard ("Kopírovat vše",
    // Ctrl+Shift+C) or to a CSV file ("Uložit jako…", Ctrl+S).  A long list
    // is written on a worker thread, its progress in the progress bar;
    // Escape or "Zrušit kopírování" / "Zrušit ukládání" in the list's menu
    // stops it.
    void CopyAllSolutions();
    void SaveSolutions();
    void CancelExport();
    bool Exporting() const { return export_ != nullptr; }
    // The list's order: a click on a column's header sorts by it, the next
    // reverses, the third gives back the search's order.
    void HeaderClicked(int column);
    // Whether the list shows the newest rows as a search lists them: until
    // the user takes hold of the list during the search.
    bool FollowsSearch() const { return !listHeld_; }

    // The checks of the rows.  "Jen vyhovující": the list shows only the rows
    // that pass every check (their figures computed first), Label39 still
    // counting every row found.  A sort by a check's column, "Kopírovat vše"
    // and "Uložit jako…" wait for every row's figures too: a bulk run on
    // worker threads, its progress in the progress bar, stopped by Escape or
    // "Zrušit kontroly" (the action that waited for it is then dropped).
    void PassingOnlyClicked(bool on);
    // "Meze kontrol…" in the list's menu, and the limits its OK hands over:
    // kept for the run, the rows marked again at once.
    void LimitsActionTriggered();
    void ApplyLimits(const CheckLimits& limits);
    // The load rating's inputs: the load dialog's (its OK's) with the torque
    // and speeds the calculator holds now (no torque in a differential
    // mode).  A change rates the list again without a new search, as another
    // tool measures it again; the target line and the details follow.
    RatingInputs LoadInForce() const;
    void ApplyLoad();
    // A bulk run of the checks is being waited for.
    bool WaitsForChecks() const { return afterChecks_ != 0; }

    // The designer's parameters, as the fields last stored them.
    DesignParams& Params() { return params_; }
    // A design taken in (design_state.cpp): the parameters with their
    // fields' texts, the limits of the checks, the load rating's inputs, and
    // the chosen set alone, shown and sketched, the list empty until the next
    // search.  Not during a search.
    void RestoreDesign(const DesignParams& p, const CheckLimits& limits, const RatingInputs& load,
                       const std::optional<SolutionRecord>& chosen);
    // The load dialog's inputs kept for the run, without the operating point.
    RatingInputs LoadInputs() const;
    // The set "Vybrané řešení" shows, while it shows one.
    std::optional<SolutionRecord> ChosenSet() const;
    const CheckLimits& LimitsInForce() const;
    // The folder of the list's last CSV file.
    const QString& SaveFolder() const { return saveFolder_; }
    void SetSaveFolder(const QString& folder) { saveFolder_ = folder; }
    bool RunAllowed() const { return runAllowed_; }
    bool Searching() const { return search_ != nullptr; }
    // Candidates evaluated by the running search, or by the last one.
    std::int64_t CandidatesTried() const;
    const SolutionModel& Solutions() const { return *solutions_; }
    // The clock of the search's time under the sketch, in milliseconds (a
    // steady clock unless set).
    void SetSearchClock(std::function<qint64()> ms) { searchClock_ = std::move(ms); }
    // The most rows a search may list; 0 (the default): what the machine's
    // memory allows, decided when each search starts.
    void SetRowLimit(std::int64_t rows) { rowLimit_ = rows; }
    // Where "Uložit jako…" asks for the file's name (empty: none); a file
    // dialog unless set.
    void SetFileNameAsker(std::function<QString()> ask) { askFileName_ = std::move(ask); }

    QLineEdit *Edit1{}, *Edit2{}, *Edit3{}, *Edit4{}, *Edit5{}, *Edit6{}, *Edit7{}, *Edit8{}, *Edit9{},
        *Edit10{}, *Edit11{}, *Edit12{}, *Edit13{}, *Edit14{}, *Edit15{}, *Edit16{}, *Edit17{}, *Edit18{};
    QLabel *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{}, *Label6{}, *Label7{}, *Label8{},
        *Label9{}, *Label10{}, *Label11{}, *Label12{}, *Label13{}, *Label14{}, *Label15{}, *Label16{},
        *Label17{}, *Label18{}, *Label19{}, *Label20{}, *Label21{}, *Label22{}, *Label23{}, *Label24{},
        *Label25{}, *Label26{}, *Label27{}, *Label28{}, *Label29{}, *Label30{}, *Label31{}, *Label32{},
        *Label33{}, *Label34{}, *Label35{}, *Label36{}, *Label37{}, *Label38{}, *Label39{}, *Label40{},
        *Label41{}, *Label42{}, *Label43{}, *Label44{}, *Label45{}, *Label46{}, *Label47{}, *Label48{},
        *Label49{}, *Label50{}, *Label51{}, *Label52{}, *Label53{}, *Label54{}, *Label55{}, *Label56{},
        *Label57{}, *Label58{}, *Label59{};
    QPushButton *Button1{}, *Button2{}, *Button3{}, *Button4{}, *Button5{};
    QGroupBox* GroupBox1{};
    SolutionListView* ListView1{};
    QFrame* Panel1{};
    PaintBox* PaintBox1{};
    // The share of the tooth-number pairs done and the time the search has
    // worked, while one runs.
    QProgressBar* ProgressBar1{};
    QLabel* ProgressLabel{};
    // The ratio and the mode the designer designs for, written when it opens.
    QLabel* TargetLine{};
    QAction* CopyAction{};
    QAction* CopyAllAction{};
    QAction* SaveAction{};
    QAction* CancelExportAction{};
    QAction* LimitsAction{};       // "Meze kontrol…"
    QAction* CancelChecksAction{};  // "Zrušit kontroly", while a bulk run is waited for
    QMenu* ListMenu{};
    // Beside the list's caption: "Jen vyhovující".
    QCheckBox* PassingOnly{};
    LimitsDialog* Limits{};
    LoadDialog* Load{};  // "Zatížení…": the rating's inputs, kept for the run
    // Beside "Vybrané řešení": the details of the chosen set.
    QPushButton* DetailsButton{};
    QAction* DetailsAction{};  // Ctrl+D
    DetailsDialog* Details{};

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // designer_layout.cpp
    void CreateControls();
    void SetTabOrder();
    // Made larger than its default size, the window gives the extra width and
    // height to the list, and some of both to the sketch, which grows as a
    // square in the top right corner; what lies under the sketch moves down
    // with it, "Zpět" and "Konec" move right with the list's edge.
    enum class Grows { Down, DownRight, List, Sketch, SketchBox };
    struct GrownControl {
        QWidget* control;
        QRect base;  // at the default size
        Grows how;
    };
    std::vector<GrownControl> grown_;
    void PlaceGrownControls();

    // designer_window.cpp
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void ConnectEvents();
    void RunSearch();
    void ClearSolutionList();
    void ClearResults(bool paintWhite);
    void OrderDesignRanges();
    // A parameter field by its name, "Edit1" … "Edit18".
    QLineEdit* ParameterField(const std::string& name) const;
    void PaintBox1Paint(QPainter& screen);
    void SetLabel39(const QString& text, const QColor& colour);
    // The search's event pump.  Rows found since the last flush reach the
    // list, and their count Label39, together, right before events are
    // processed: whenever the user can act, the two agree.
    void PumpSearch(ParallelSearch& search);
    // final: every row found so far, also where a sorted list would wait
    // for its next merge.
    void FlushSolutions(bool final);
    // The rows taken from the search, shown in the list's order.
    void ShowStaged(bool final);
    // The progress bar and the search's time, brought up to date at the
    // pumps only, so that they cost the search nothing.
    void UpdateProgress();
    void ClearProgress();
    // A close or end asked for during a search waits until the search returns.
    void RequestClose();
    void RequestEnd();

    // The list.  The row the user looks at, kept in its place on the screen
    // while rows are merged in above it.
    struct Anchor {
        std::int64_t searchIndex = -1;
        int y = 0;  // the row's top in the list's window
    };
    Anchor TakeAnchor() const;
    void KeepAnchor(const Anchor& anchor);
    void ShowOrder();
    int SelectedRow() const;  // −1: none
    void HoldList();
    QString AskFileName();
    void StartExport(std::unique_ptr<ExportTask> task);
    void WatchExport();
    void FinishExport();
    void ShowExportState();

    // The checks.  What waits for every row's figures, run once they are
    // kept (several may wait for the same bulk run).
    enum class AfterChecks : unsigned { Filter = 1, Order = 2, CopyAll = 4, Save = 8 };
    bool Waits(AfterChecks a) const { return (afterChecks_ & static_cast<unsigned>(a)) != 0; }
    // Every row the list holds (those not yet shown too) has its figures
    // kept; a short list's are computed here at once.
    bool AllChecksKept();
    // The list goes by the rows' checks: their filter or a sort by them, or
    // an action waits for them.  The rows found then join the list only with
    // their figures.
    bool ChecksNeeded() const;
    void StartChecks();
    void WithAllChecks(AfterChecks then);
    void ChecksDone();
    void CancelChecks();
    void ChecksFailed();
    void ShowChecksState();
    void ApplyFilter(bool on);
    void ApplyOrder(SortOrder order);
    void StartCopyAll();
    void StartSave(const QString& name);
    void ShowPassing();
    // "Vybrané řešení", its details and the sketch of chosen_, with the
    // ratio u.
    void ShowChosen(double u);

    EntryController* entry_{};
    SolutionModel* solutions_{};
    DesignParams params_;

    // The chosen solution: its record's shifts, gap, deviation and centre
    // distance, the mesh state and diameters of the set.
    SolutionRecord chosen_;
    Transverse transverse_;
    MeshState mesh_;
    Diameters diameters_;
    QImage sketchBitmap_;

    // The search.
    bool runAllowed_ = false;
    ParallelSearch* search_{};        // while one runs
    std::int64_t lastCandidates_ = 0;
    bool stopRequested_ = false;      // "Výpočet" during a search: stop it ...
    bool restartRequested_ = false;   // ... and start the new one
    bool clearedDuringSearch_ = false;
    bool closeRequested_ = false;
    bool endRequested_ = false;
    std::int64_t rowLimit_ = 0;
    bool listFull_ = false;           // the search stopped on a full list
    QTimer pumpTick_;                 // wakes the pump while a search runs
    std::function<qint64()> searchClock_;  // milliseconds
    qint64 lastProgressMs_ = 0;       // the clock at the last progress update
    qint64 searchMs_ = 0;             // the search's time, pauses left out
    // A sorted list merges the rows of a search at this pace at most.
    Clock::time_point mergeDue_{};

    // The list and its copy and save.
    bool listHeld_ = false;           // the user took hold of it during the search
    std::unique_ptr<ExportTask> export_;
    QTimer exportTick_;               // the export's progress and end
    std::function<QString()> askFileName_;
    QString saveFolder_;              // where the last file was saved

    // The checks' bulk run and what waits for it.
    unsigned afterChecks_ = 0;  // AfterChecks
    SortOrder orderAfterChecks_;
    QString fileAfterChecks_;
    std::int64_t checksTarget_ = 0;   // the rows the latest bulk run covers
    // The rows' figures were forgotten (another tool, another load): what
    // goes by all of them waits for them again.
    // exportAgain: the copy or save stopped for them, made again once they
    // are in (StopExportForNewFigures).
    void FiguresForgotten(std::optional<AfterChecks> exportAgain = std::nullopt);
    std::optional<AfterChecks> StopExportForNewFigures();
    void ShowTargetLine();
    void RateDetails();
    QTimer checksTick_;               // its progress
    bool passingDue_ = false;         // Label39's tooltip is being counted
};

}  // namespace planetovka
