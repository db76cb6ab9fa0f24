// The calculator window: the blocked member and the torque input, the ratio,
// the power, speed and torque of the three members, the direction of the power
// flow and the schematic picture of the operating mode.
//
// The controls carry the names of the window definition (Edit1, Label39, ...),
// also as their object names.  calculator_layout.cpp creates and places them;
// calculator_window.cpp holds the handlers and the display, calculator_inputs.cpp
// the entry fields' rules.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "field_rule.h"
#include "relations.h"
#include "state.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace planetovka {

class EntryController;
class RadioGroup;

// The window's own texts that more than one place shows, in Czech; they are
// shown translated (Tr).
//
// Shown when an entry would drive a member quantity out of the finite numbers.
inline constexpr const char* kNonsenseMessage =
    QT_TRANSLATE_NOOP("planetovka::TForm1", "Zadaná hodnota vede k nesmyslnému výsledku, opakuj zadání");

// What the differential keeps, in the tooltip of its torques.
inline constexpr const char* kDifferentialTorqueNote = QT_TRANSLATE_NOOP(
    "planetovka::TForm1",
    "V diferenciálu platí vztahy soukolí: momenty v pevném poměru T1 : T2 : TU = 1 : i : 1 + i, "
    "i = z2/z1 zadaných počtů zubů; otáčky podle součtového členu (1: n1 = (1 + i)·nU + i·n2, "
    "2: i·n2 = (1 + i)·nU + n1, U: (1 + i)·nU = n1 + i·n2), takže výkon součtového členu je součtem "
    "výkonů obou dalších.");

// A text of the calculator window (its context in the catalogue) in the
// language in force.
QString Tr(const char* czech);

// What the satellite speed assumes, in its tooltip (in the language in force): the satellite's tooth
// number of the set taken over from the designer, or, where there is none,
// what stands in for it.
std::string SatelliteSpeedNote(const GlobalState& g);

// Which member turns against the others in the mode: "2 se otáčí proti 1 a
// U", or "1, 2 a U se otáčejí stejným směrem" (in the language in force).
std::string TurningText(int mode);

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // "Počty zubů" runs this (it returns when the designer has closed).
    void SetDesignerOpener(std::function<void()> openDesigner);

    // What the window does when the designer has closed: takes a chosen
    // solution's ratio over, then refreshes the values.
    void DesignerClosed();

    // Click handlers, also run by code where a change of a box or an item
    // counts as a click.
    void RadioGroup1Click();
    void RadioGroup2Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void Button1Click();
    void Button2Click();

    // Display: the member values, and everything that follows from the mode.
    void ShowValues();
    void ShowMode();
    // The controls set again from the shared state's mode and values, as
    // after a design file was opened: the held member or the differential
    // with its boxes, the torque input, the fields and the picture.
    void ShowState();

    // The item of "Blokováno" that leaves no member held.
    static constexpr int kDifferentialItem = 3;

    QLineEdit *Edit1{}, *Edit2{}, *Edit3{}, *Edit4{}, *Edit5{}, *Edit6{}, *Edit7{}, *Edit8{},
        *Edit9{}, *Edit10{};
    // The labels of the grid: unit labels, symbols, subscripts, branching
    // symbols and the arrows (Arrow() names them by member and row).
    QLabel *Label1{}, *Label2{}, *Label3{}, *Label5{}, *Label6{}, *Label7{}, *Label8{}, *Label9{}, *Label10{},
        *Label11{}, *Label12{}, *Label13{}, *Label14{}, *Label15{}, *Label16{}, *Label17{}, *Label18{},
        *Label19{}, *Label20{}, *Label21{}, *Label22{}, *Label23{}, *Label24{}, *Label26{}, *Label27{},
        *Label28{}, *Label29{}, *Label30{}, *Label31{}, *Label32{}, *Label33{}, *Label34{}, *Label35{},
        *Label36{}, *Label37{}, *Label38{}, *Label39{}, *Label40{}, *Label41{}, *Label42{}, *Label43{};
    // The labels the display writes and the choices show and hide, by their
    // roles; each keeps its window name as its object name.
    QLabel* ModeCaption{};        // Label4, "Verze 3"
    QLabel* TorqueUnit{};         // Label25, "[Nm]"
    QLabel* RatioSymbol{};        // Label44, "Převod  u"
    QLabel* RatioMembers{};       // Label45, the subscript: input and output member
    QLabel* RatioHeldMember{};    // Label46, the superscript: the held member
    QLabel* RatioRangeCaption{};  // Label47, "Přípustný rozsah —"
    QLabel* RatioRange{};         // Label48, the admissible range of the ratio
    QLabel* SatelliteLine{};      // Label49, "n  = " and the satellite speed
    QLabel* SatelliteSubscript{}; // Label50, "S"
    QLabel* TurningLine{};        // which member turns against the others (its own control)
    QLabel *ToothLine1{}, *ToothLineS{}, *ToothLine2{};                 // Label51, Label53, Label55
    QLabel *ToothSubscript1{}, *ToothSubscriptS{}, *ToothSubscript2{};  // Label52, Label54, Label56
    QLabel *Image1{}, *Image2{}, *Image3{}, *Image4{}, *Image5{}, *Image6{}, *Image7{}, *Image8{},
        *Image9{};
    RadioGroup *RadioGroup1{}, *RadioGroup2{};
    QGroupBox* GroupBox1{};
    QCheckBox *CheckBox1{}, *CheckBox2{}, *CheckBox3{};
    QPushButton *Button1{}, *Button2{};

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // calculator_layout.cpp
    void CreateControls();
    void SetTabOrder();
    void RenderPictures();

    // calculator_window.cpp
    void FormCreate();
    void ConnectEvents();
    void CheckBoxClick(int box);
    // What the choice of "Blokováno" shows and hides: with a member held the
    // torque input and the ratio, the held member's fields and arrows gone;
    // with none (the differential) the torque-input boxes, the tooth numbers
    // and the differential's picture, every field editable.
    void ShowBlockedChoice(std::optional<Member> held);
    void SetChecked(QCheckBox* box, bool checked);
    void MoveRadioGroup2(int item);
    void KeepSaneValues(const MemberQuantities& before);
    void SetArrows(Member m, bool right);
    QLabel* Arrow(Member m, int row) const;
    QLineEdit* Field(Member m, int row) const;  // row 0 power, 1 speed, 2 torque
    QCheckBox* Box(Member m) const;             // the differential's torque input at m

    // calculator_inputs.cpp
    void BindFields();
    Verdict MemberFieldEntry(const FieldRule& rule, const std::string& text, bool shownByProgram, bool retyped);
    Verdict RatioFieldEntry(const std::string& text);

    EntryController* entry_{};
    std::function<void()> openDesigner_;
    qreal picturesDpr_ = 0;
};

}  // namespace planetovka
