// The calculator window as its window tests open it: a session of its own at
// its start, a watcher that answers the message boxes, the window shown and
// active; and the user's ways to its controls.  A test class derives from it
// and calls OpenCalculator in init() and CloseCalculator in cleanup().
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "calculator_window.h"
#include "window_fixture.h"

class QLabel;
class QLineEdit;

namespace uitest {

class CalculatorFixture {
protected:
    // A session of the test's own, made anew with the window.
    std::unique_ptr<planetovka::SessionState> session;
    std::unique_ptr<planetovka::TForm1> form;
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
