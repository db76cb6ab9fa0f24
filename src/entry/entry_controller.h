// The numeric entry convention of both windows, on Qt.
//
// Every bound edit runs its validator on Enter (seen by the window before the
// focused control) and when the focus really moves to another control of the
// same window.  A message box opening, another window becoming active or the
// program losing the desktop focus is no such move: otherwise a refused entry
// would show its box again and again.
//
// While a field holds an entry that has not been accepted, a click on another
// control of the window only takes the focus away: the field's validator runs
// first, and when it refuses, the click is swallowed (the clicked control does
// not act) and the focus stays in the field.  Only that click: its box opens
// during the press, so its release mostly goes to the box or is blocked by it,
// and the next press in the window starts a click of its own.
//
// A focus move the program makes itself (setFocus with any other reason than
// Tab, Backtab, a click or a shortcut) runs no validator.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/field_rule.h"

class QLineEdit;
class QWidget;

namespace planetovka {

struct SessionState;

// A modal box with the caption and text, only an OK button and no icon.
void ShowMessage(QWidget* parent, const QString& caption, const QString& text);

class EntryController : public QObject {
    Q_OBJECT
public:
    using Validator = std::function<Verdict(const std::string& text)>;

    // Watches the window's keys, focus moves and clicks; each validator's
    // parse is recorded in the session's ParseStatus.
    EntryController(QWidget* window, SessionState& session);
    ~EntryController() override;

    // Binds an edit to its validator.  Enter tests the bindings in the order
    // they were made.
    void Bind(QLineEdit* edit, Validator validator);
    void Bind(QLineEdit* edit, FieldRule rule);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's Enter dispatch: runs the validator of the focused field.
    bool DispatchEnter();

    // The edit is held as an object: a QLineEdit whose destructor has begun
    // (its base's destructor sends it focus events) is no QLineEdit any
    // more, and Edit() then gives none instead of casting it as one.
    struct Binding {
        QPointer<QObject> object;
        Validator validator;
        QLineEdit* Edit() const;
    };
    Binding* Find(const QObject* edit);
    bool Run(Binding& b);
    bool InWindow(const QObject* o) const;

    QWidget* window_;
    SessionState& session_;
    std::vector<Binding> bindings_;
    bool busy_ = false;            // a validator (and its box) is running
    bool swallowPress_ = false;    // the press being delivered took the focus from a refused field
    bool clickSwallowed_ = false;  // the last press in the window was swallowed: so are its double
                                   // click and release, if they come
};

}  // namespace planetovka
