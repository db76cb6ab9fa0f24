// The designer window: the design parameters of the tooth-number and
// profile-shift search, the search with its pause and clear, the list of
// solutions, the chosen solution with its sketch, and the way back to the
// calculator.
//
// The controls carry the names of the window definition (Edit1, Label39, ...)
// as their object names, by which the tests find them too; the members are
// named by what they do.  designer_layout.cpp creates and places them;
// designer_window.cpp holds the handlers.
//
// The window's jobs have classes of their own, which it drives: the search
// (search_pump.h), the copy and save of the list (export_run.h), the wait for
// every row's checks (checks_wait.h), and the progress bar all three report
// to (progress_shown.h).
#pragma once

#include <QDialog>
#include <QImage>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/checks.h"
#include "core/design_params.h"
#include "core/geometry.h"
#include "core/search.h"
#include "core/solution_view.h"
#include "designer/checks_wait.h"
#include "designer/search_pump.h"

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
class ExportRun;
class LimitsDialog;
class LoadDialog;
struct RatingInputs;
class PaintBox;
class ProgressShown;
class SolutionListView;
class SolutionModel;

class TForm2 : public QDialog, private SearchPump::Host, private ChecksWait::Host {
    Q_OBJECT
    using Clock = std::chrono::steady_clock;

public:
    // The window works on the session it is given, which outlives it.
    explicit TForm2(SessionState& session, QWidget* parent = nullptr);
    ~TForm2() override;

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
    bool Exporting() const;
    // The list's order: a click on a column's header sorts by it, the next
    // reverses, the third gives back the search's order.
    void HeaderClicked(int column);
    // Whether the list shows the newest rows as a search lists them: until
    // the user takes hold of the list during the search.
    bool FollowsSearch() const { return !listHeld_; }

    // The checks of the rows.  "Jen vyhovující": the list shows only the rows
    // that pass every check (their figures computed first), FoundCount still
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
    bool WaitsForChecks() const;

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
    // The limits' dialog, whose OK the design files keep for the next run,
    // and the details of the chosen set, which the data sheet prints.
    const LimitsDialog& LimitsEditor() const { return *Limits; }
    const DetailsDialog& ChosenDetails() const { return *Details; }
    // The folder of the list's last CSV file.
    const QString& SaveFolder() const;
    void SetSaveFolder(const QString& folder);
    bool RunAllowed() const;
    bool Searching() const override;
    // Candidates evaluated by the running search, or by the last one.
    std::int64_t CandidatesTried() const;
    const SolutionModel& Solutions() const { return *solutions_; }
    // The clock of the search's time under the sketch, in milliseconds (a
    // steady clock unless set).
    void SetSearchClock(std::function<qint64()> ms);
    // The most rows a search may list; 0 (the default): what the machine's
    // memory allows, decided when each search starts.
    void SetRowLimit(std::int64_t rows);
    // Where "Uložit jako…" asks for the file's name (empty: none); a file
    // dialog unless set.
    void SetFileNameAsker(std::function<QString()> ask);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls the window addresses, by what they do; each carries the
    // object name of the window definition, given beside it (the parameter
    // fields, Edit1 … Edit18, and the captions are found by their names).
    QPushButton* SearchButton{};  // Button1, "Výpočet"
    QPushButton* BackButton{};    // Button2, "Zpět"
    QPushButton* EndButton{};     // Button3, "Konec"
    QPushButton* ClearButton{};   // Button4, "Vymazat"
    QPushButton* PauseButton{};   // Button5, "Pozastavit" / "Pokračovat"
    // "Vybrané řešení" (GroupBox1) and its values: the tooth numbers
    // (Label28, Label30, Label32), the shifts (Label34, Label36, Label38),
    // the ratio (Label49) and the centre distance (Label59).
    QGroupBox* ChosenBox{};
    QLabel* ChosenZ1{};
    QLabel* ChosenZS{};
    QLabel* ChosenZ2{};
    QLabel* ChosenX1{};
    QLabel* ChosenXS{};
    QLabel* ChosenX2{};
    QLabel* ChosenRatio{};
    QLabel* ChosenCentreDistance{};
    // "Výsledky výpočtu, počet nalezených řešení - " (Label56) and the count
    // (Label39).
    QLabel* FoundCaption{};
    QLabel* FoundCount{};
    SolutionListView* SolutionList{};  // ListView1
    QFrame* SketchPanel{};             // Panel1
    PaintBox* SketchArea{};            // PaintBox1
    // The share of the tooth-number pairs done and the time the search has
    // worked, while one runs (ProgressBar1), or a copy's, save's or the
    // checks' progress (progress_shown.h).
    QProgressBar* ProgressBar{};
    QLabel* ProgressLabel{};
    // The ratio and the mode the designer designs for, written when it opens.
    QLabel* TargetLine{};
    QAction* CopyAction{};
    QAction* CopyAllAction{};
    QAction* SaveAction{};
    QAction* CancelExportAction{};
    QAction* LimitsAction{};        // "Meze kontrol…"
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

    // The buttons' clicks.
    void SearchClicked();
    void BackClicked();
    void EndClicked();
    void ClearClicked();
    void PauseClicked();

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
    void ClearSolutionList();
    void ClearResults(bool paintWhite);
    void OrderDesignRanges();
    // A parameter field by its name, "Edit1" … "Edit18".
    QLineEdit* ParameterField(const std::string& name) const;
    void PaintSketch(QPainter& screen);
    void SetFoundCount(const QString& text, const QColor& colour);
    // A close or end asked for during a search waits until the search returns.
    void RequestClose();
    void RequestEnd();

    // The search's side of the window.
    void PrepareSearch() override;
    void SearchStarting() override;
    void SearchStarted() override;
    void SearchNotStarted() override;
    void ShowStaged(bool final) override;  // designer_list.cpp
    void SearchReturned(const Returned& returned) override;
    void SearchesReturned(bool close, bool end) override;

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
    // The actions while a copy or save runs, and "Zrušit kopírování" /
    // "Zrušit ukládání".
    void ShowExportState();
    void ApplyFilter(bool on);
    void ApplyOrder(SortOrder order);
    void ShowPassing();

    // The checks' side of the window (designer_checks.cpp).
    void CancelChecks();
    bool FilterOn() const override;
    void ChecksIn(const ChecksWait::Waited& waited) override;
    void ChecksLost(bool workFailed) override;
    void FilterDropped() override;
    void WaitShown(bool waiting) override;
    // A copy or a save under way reads the figures that are to be replaced:
    // it stops (a save leaves no file), to be made again, whole, once the
    // new figures are in.
    std::optional<ChecksWait::ExportAgain> StopExportForNewFigures();
    void ShowTargetLine();
    void RateDetails();

    // "Vybrané řešení", its details and the sketch of chosen_, with the
    // ratio u.
    void ShowChosen(double u);

    SessionState& session_;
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

    // The jobs.
    std::unique_ptr<ProgressShown> progress_;
    ChecksWait* checks_{};
    ExportRun* export_{};
    SearchPump* pump_{};

    // The list.
    bool listHeld_ = false;  // the user took hold of it during the search
    // A sorted list merges the rows of a search at this pace at most.
    Clock::time_point mergeDue_{};
    bool passingDue_ = false;  // FoundCount's tooltip is being counted
};

}  // namespace planetovka
