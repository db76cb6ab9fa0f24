// Helpers for the window tests: a user's keys and clicks on real widgets, and
// a watcher that answers message boxes and records what they said.
//
// Linking this library forces the offscreen platform unless QT_QPA_PLATFORM
// is already set, so a test never needs a desktop.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

class QAbstractButton;
class QLineEdit;

namespace uitest {

// One message box as the user saw it.
struct Box {
    QString caption;
    QString text;
    bool plain = true;  // no icon and an OK button only
};

// While alive, answers every QMessageBox that becomes the active modal widget
// with OK, after recording it; it looks every pollMs milliseconds.  Any other
// modal dialog is handed to the dialog handler; without one (or when the
// handler leaves it open) it is rejected after a short grace period and
// reported as unexpected, so a test fails instead of hanging.
class MessageBoxWatcher : public QObject {
    Q_OBJECT
public:
    explicit MessageBoxWatcher(int pollMs = 5);
    ~MessageBoxWatcher() override;

    const std::vector<Box>& Boxes() const { return boxes_; }
    QStringList Texts() const;
    QStringList Captions() const;
    // The boxes seen so far, and forgets them.
    std::vector<Box> Take();
    // Modal dialogs that were neither a message box nor handled.
    const QStringList& Unexpected() const { return unexpected_; }

    // Called once for each other modal dialog as it appears; the handler may
    // drive it and close it.
    void SetDialogHandler(std::function<void(QWidget*)> handler) { handler_ = std::move(handler); }
    // Other modal dialogs are left open for as long as they stay (a session
    // in which the designer is open modally for many actions).
    void LeaveOtherDialogs() { leaveOthers_ = true; }
    // Each box goes to the handler as it is answered, instead of being kept.
    void SetBoxHandler(std::function<void(const Box&)> handler) { boxHandler_ = std::move(handler); }

private:
    void Poll();

    QTimer timer_;
    std::vector<Box> boxes_;
    QStringList unexpected_;
    std::function<void(QWidget*)> handler_;
    std::function<void(const Box&)> boxHandler_;
    bool leaveOthers_ = false;
    QPointer<QWidget> pending_;  // a modal dialog seen but not yet closed
    int pendingTicks_ = 0;
};

// The texts of the fields Edit1 … Edit9 of a window, in that order.
QStringList FieldTexts(const QWidget* window);

// Shows a window and waits until it is active, so that focus and keys work.
bool ShowActive(QWidget* window);

// A user's typing: click into the field, select all, type, and (unless told
// otherwise) press Enter.
void TypeInto(QLineEdit* field, const QString& text, bool enter = true);
void PressEnter();                    // on the focused widget
void PressTab();                      // on the focused widget
void Click(QAbstractButton* button);  // a mouse click where the button reacts to it
void ClickWidget(QWidget* w);         // a mouse click in the middle of any widget

// A click as a real mouse makes it when its press raises a message box: the
// button comes up while the box is open (a MessageBoxWatcher sends the
// release before it answers), through the window system to the window under
// the pointer, which the box blocks.  Without a box the release follows the
// press as in Click.  Buttons are hit where they react, as in Click.
void ClickReleasedUnderBox(QWidget* w);

}  // namespace uitest
