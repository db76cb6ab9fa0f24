// The calculator window as its window tests open it: a session of its own at
// its start, a watcher that answers the message boxes, the window shown and
// active; and the user's ways to its controls.  A test class derives from it
// and calls OpenCalculator in init() and CloseCalculator in cleanup().
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "calculator/calculator_window.h"
#include "tests/ui/support/window_fixture.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace planetovka {
class RadioGroup;
}

namespace uitest {

// The calculator's controls as a test reaches them: by their object names,
// the names of the window definition.  A name the window does not carry is
// listed in missing.
struct CalculatorControls {
    CalculatorControls() = default;
    explicit CalculatorControls(const QWidget* window);

    QStringList missing;
    QLineEdit *Edit1{}, *Edit2{}, *Edit3{}, *Edit4{}, *Edit5{}, *Edit6{}, *Edit7{}, *Edit8{}, *Edit9{}, *Edit10{};
    planetovka::RadioGroup *RadioGroup1{}, *RadioGroup2{};  // "Blokováno", "Vstup momentu"
    QGroupBox* GroupBox1{};                                 // the differential's "Vstup momentu"
    QCheckBox *CheckBox1{}, *CheckBox2{}, *CheckBox3{};
    QPushButton *Button1{}, *Button2{};  // "Konec", "Počty zubů"
    QLabel* Label4{};                    // "Verze 3"
    QLabel* Image1{};                    // the picture of mode 1
};

class CalculatorFixture {
protected:
    // A session of the test's own, made anew with the window.
    std::unique_ptr<planetovka::SessionState> session;
    std::unique_ptr<planetovka::TForm1> form;
    CalculatorControls ui;  // the window's controls
    std::unique_ptr<MessageBoxWatcher> boxes;

    void OpenCalculator();
    // Closes the window; no box may be left unread, no other dialog seen.
    void CloseCalculator();

    QLineEdit* Edit(int i) const;  // Edit1 … Edit10
    QLabel* Label(const QString& name) const;
    QStringList FieldTexts() const { return uitest::FieldTexts(form.get()); }
    // A click on an item of "Blokováno" and of "Vstup momentu".
    void Blocked(int item);
    void TorqueInput(int item);

    // The one box the last action showed.
    Box OneBox();
    // No box since the last look; any that came is named in a warning.
    bool NoBox();
};

}  // namespace uitest
