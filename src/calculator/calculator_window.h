// The calculator window: the blocked member and the torque input, the ratio,
// the power, speed and torque of the three members, the direction of the power
// flow and the schematic picture of the operating mode.
//
// The controls are named by their roles; each carries the name of the window
// definition (Edit1, Label39, ...) as its object name, by which the tests find
// it.  calculator_layout.cpp creates and places them;
// calculator_window.cpp holds the handlers and the display, calculator_inputs.cpp
// the entry fields' rules.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/field_rule.h"
#include "core/relations.h"
#include "core/state.h"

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
inline constexpr const char* kDifferentialTorqueNote =
    QT_TRANSLATE_NOOP("planetovka::TForm1",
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
std::string SatelliteSpeedNote(const SessionState& g);

// Which member turns against the others in the mode: "2 se otáčí proti 1 a
// U", or "1, 2 a U se otáčejí stejným směrem" (in the language in force).
std::string TurningText(int mode);

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The window works on the session it is given, which outlives it.
    explicit TForm1(SessionState& session, QWidget* parent = nullptr);
    ~TForm1() override;

    // "Počty zubů" runs this (it returns when the designer has closed).
    void SetDesignerOpener(std::function<void()> openDesigner);

    // What the window does when the designer has closed: takes a chosen
    // solution's ratio over, then refreshes the values.
    void DesignerClosed();

    // Display: the member values, and everything that follows from the mode.
    void ShowValues();
    void ShowMode();
    // The controls set again from the shared state's mode and values, as
    // after a design file was opened: the held member or the differential
    // with its boxes, the torque input, the fields and the picture.
    void ShowState();

    // The item of "Blokováno" that leaves no member held.
    static constexpr int kDifferentialItem = 3;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The controls, by their roles; each keeps its window name as its object
    // name.
    //
    // The grid, [member 1, 2, U][row: power, speed, torque]: the fields Edit1
    // … Edit9 (Edit1, Edit2, Edit3 the powers, Edit4 … Edit6 the speeds, Edit7
    // … Edit9 the torques) and their arrows (Label8, Label6, Label7 of the
    // powers, Label21, Label19, Label20 of the speeds, Label35, Label33,
    // Label34 of the torques).
    QLineEdit* MemberFields[3][3]{};
    QLabel* Arrows[3][3]{};
    QLineEdit* RatioField{};                             // Edit10
    QLabel* ModeCaption{};                               // Label4, "Verze 3"
    QLabel* TorqueUnit{};                                // Label25, "[Nm]"
    QLabel* RatioSymbol{};                               // Label44, "Převod  u"
    QLabel* RatioMembers{};                              // Label45, the subscript: input and output member
    QLabel* RatioHeldMember{};                           // Label46, the superscript: the held member
    QLabel* RatioRangeCaption{};                         // Label47, "Přípustný rozsah —"
    QLabel* RatioRange{};                                // Label48, the admissible range of the ratio
    QLabel* SatelliteLine{};                             // Label49, "n  = " and the satellite speed
    QLabel* SatelliteSubscript{};                        // Label50, "S"
    QLabel* TurningLine{};                               // which member turns against the others (its own control)
    QLabel *ToothLine1{}, *ToothLineS{}, *ToothLine2{};  // Label51, Label53, Label55
    QLabel *ToothSubscript1{}, *ToothSubscriptS{}, *ToothSubscript2{};  // Label52, Label54, Label56
    QLabel* ModePictures[6]{};          // Image1 … Image6, of the single-blocked modes 1 … 6
    QLabel* DifferentialPicture{};      // Image7
    QLabel* NameLogo{};                 // Image8, the program's name
    QLabel* SetLogo{};                  // Image9, the set seen along its axis
    RadioGroup* HeldChoice{};           // RadioGroup1, "Blokováno"
    RadioGroup* TorqueInputChoice{};    // RadioGroup2, "Vstup momentu" with a member held
    QGroupBox* DifferentialInputs{};    // GroupBox1, "Vstup momentu" of the differential
    QCheckBox* InputBoxes[3]{};         // CheckBox1, CheckBox2, CheckBox3: the torque input at 1, 2, U
    QPushButton* QuitButton{};          // Button1, "Konec"
    QPushButton* ToothNumbersButton{};  // Button2, "Počty zubů"

    // The handlers of the choices, the boxes and the buttons; code runs them
    // too where a change of a box or an item counts as a click.
    void HeldMemberClicked();
    void TorqueInputClicked();
    void InputBoxClicked(int box);  // box 0, 1, 2: member 1, 2, U
    void Quit();
    void OpenDesigner();

    // calculator_layout.cpp
    void CreateControls();
    void SetTabOrder();
    void RenderPictures();

    // calculator_window.cpp
    void FormCreate();
    void ConnectEvents();
    // What the choice of "Blokováno" shows and hides: with a member held the
    // torque input and the ratio, the held member's fields and arrows gone;
    // with none (the differential) the torque-input boxes, the tooth numbers
    // and the differential's picture, every field editable.
    void ShowBlockedChoice(std::optional<Member> held);
    void SetChecked(QCheckBox* box, bool checked);
    void MoveTorqueInput(int item);
    void KeepSaneValues(const MemberQuantities& before);
    void SetArrows(Member m, bool right);
    QLabel* Arrow(Member m, int row) const;
    // The rows of the grid, in the order of the quantities.
    static constexpr int kPowerRow = static_cast<int>(Quantity::Power);
    static constexpr int kSpeedRow = static_cast<int>(Quantity::Speed);
    static constexpr int kTorqueRow = static_cast<int>(Quantity::Torque);
    QLineEdit* Field(Member m, int row) const;
    QCheckBox* Box(Member m) const;  // the differential's torque input at m

    // calculator_inputs.cpp
    void BindFields();
    Verdict MemberFieldEntry(const FieldRule& rule, const std::string& text, bool shownByProgram, bool retyped);
    Verdict RatioFieldEntry(const std::string& text);

    SessionState& session_;
    EntryController* entry_{};
    std::function<void()> openDesigner_;
    qreal picturesDpr_ = 0;
};

}  // namespace planetovka
