// The designer's controls as its window tests find them: by the object names
// the window gives them (Edit1, Label39, Button1, ...), as a user knows them
// by their places and captions, not by the window's members.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <memory>

#include "core/limit_fields.h"
#include "core/load_fields.h"
#include "designer/details_dialog.h"
#include "designer/limits_dialog.h"
#include "designer/load_dialog.h"
#include "designer/sketch.h"
#include "designer/solution_list_view.h"

namespace designertest {

struct DesignerControls {
    DesignerControls() = default;
    // Every control found anew (the window has been created since).
    explicit DesignerControls(const QWidget* form);

    // The parameter fields.
    QLineEdit *Edit1{}, *Edit2{}, *Edit3{}, *Edit4{}, *Edit5{}, *Edit6{}, *Edit7{}, *Edit8{}, *Edit9{}, *Edit10{},
        *Edit11{}, *Edit12{}, *Edit13{}, *Edit14{}, *Edit15{}, *Edit16{}, *Edit17{}, *Edit18{};
    // Captions ("Úhel α", "Přesnost Δ", "β", "Výsledky výpočtu…"), the chosen
    // set's values and subscripts, and the count of the rows found (Label39).
    QLabel *Label16{}, *Label23{}, *Label28{}, *Label30{}, *Label32{}, *Label34{}, *Label36{}, *Label38{}, *Label39{},
        *Label46{}, *Label49{}, *Label56{}, *Label58{}, *Label59{};
    // "Výpočet", "Zpět", "Konec", "Vymazat", "Pozastavit".
    QPushButton *Button1{}, *Button2{}, *Button3{}, *Button4{}, *Button5{};
    QPushButton* DetailsButton{};
    QGroupBox* GroupBox1{};
    planetovka::SolutionListView* ListView1{};
    QFrame* Panel1{};
    planetovka::PaintBox* PaintBox1{};
    QProgressBar* ProgressBar1{};
    QLabel* ProgressLabel{};
    QLabel* TargetLine{};
    QAction *CopyAction{}, *CopyAllAction{}, *SaveAction{}, *CancelExportAction{}, *LimitsAction{},
        *CancelChecksAction{}, *DetailsAction{};
    QMenu* ListMenu{};
    QCheckBox* PassingOnly{};
    planetovka::LimitsDialog* Limits{};
    planetovka::LoadDialog* Load{};
    planetovka::DetailsDialog* Details{};
};

// The controls of the designer's dialogs, by their object names.
struct LimitsControls {
    std::array<QLineEdit*, planetovka::kLimitFieldCount> Fields{};  // in the order of kLimitFields
    QPushButton *DefaultsButton{}, *OkButton{}, *CancelButton{};
};
struct LoadControls {
    std::array<QLineEdit*, planetovka::kLoadFieldCount> Fields{};  // in the order of kLoadFields
    QRadioButton *WidthInMillimetres{}, *WidthPerD1{};
    std::array<QComboBox*, 3> Materials{};  // gear 1, satellites, ring
    QLabel* OperatingPoint{};
    QPushButton *DefaultsButton{}, *OkButton{}, *CancelButton{};
};
struct DetailsControls {
    QLabel* HeadingLabel{};
    QTabWidget* Pages{};
    QLabel* RatingLabel{};
    QPushButton *LoadButton{}, *CopyButton{}, *CloseButton{};
};
LimitsControls Controls(const planetovka::LimitsDialog* dialog);
LoadControls Controls(const planetovka::LoadDialog* dialog);
DetailsControls Controls(const planetovka::DetailsDialog* dialog);
template <class Dialog>
auto Controls(const std::unique_ptr<Dialog>& dialog)
{
    return Controls(dialog.get());
}

// The designer's list alone, for the helpers that go by it.
planetovka::SolutionListView* ListOf(const QWidget* form);

}  // namespace designertest
