#include "entry/entry_controller.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

#include "core/state.h"
#include "entry/core_texts.h"
#include "entry/shown_text.h"

namespace planetovka {

void ShowMessage(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.setObjectName("MessageBox");
    box.exec();
}

EntryController::EntryController(QWidget* window, SessionState& session)
    : QObject(window), window_(window), session_(session)
{
    // Application-wide, so that Enter is seen before the focused control and
    // the rest of a swallowed click never reaches its control.
    qApp->installEventFilter(this);
}

EntryController::~EntryController() { qApp->removeEventFilter(this); }

void EntryController::Bind(QLineEdit* edit, Validator validator)
{
    bindings_.push_back(Binding{edit, std::move(validator)});
}

void EntryController::Bind(QLineEdit* edit, FieldRule rule)
{
    Bind(edit, [rule = std::move(rule)](const std::string& text) { return RunFieldRule(rule, text); });
}

QLineEdit* EntryController::Binding::Edit() const { return qobject_cast<QLineEdit*>(object.data()); }

EntryController::Binding* EntryController::Find(const QObject* edit)
{
    for (Binding& b : bindings_)
        if (b.object.data() == edit && b.Edit()) return &b;
    return nullptr;
}

bool EntryController::DispatchEnter()
{
    Binding* match = Find(QApplication::focusWidget());
    if (!match) return false;
    Run(*match);
    return true;
}

bool EntryController::Run(Binding& b)
{
    if (busy_ || !b.Edit()) return true;
    busy_ = true;
    QPointer<QLineEdit> edit = b.Edit();
    const Verdict v = b.validator(edit->text().toStdString());
    // The window's record of the last parse, in either window.
    session_.ParseStatus = v.parseStatus;
    if (!v.accepted) {
        // The core writes its texts in Czech; the windows write theirs in the
        // language in force, which the table passes unchanged.
        ShowMessage(window_, CoreText(v.caption), CoreText(v.message));
        if (edit) {
            if (v.newText) ShowFieldText(edit, QString::fromStdString(*v.newText));
            // The box took the activation; give it back before the focus,
            // at once, so that the next click finds the field focused.
            if (!window_->isActiveWindow()) {
                window_->activateWindow();
                QApplication::setActiveWindow(window_);
            }
            edit->setFocus(Qt::OtherFocusReason);
        }
    }
    busy_ = false;
    return v.accepted;
}

bool EntryController::InWindow(const QObject* o) const
{
    const QWidget* w = qobject_cast<const QWidget*>(o);
    return w && w->window() == window_;
}

bool EntryController::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && InWindow(watched) && Find(watched)) {
            // Enter in a field runs that field's validator only: it never
            // reaches a dialog's default button.
            DispatchEnter();
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        Binding* b = Find(watched);
        if (!b || busy_) break;
        // Only a move to another control of the window leaves the field; a
        // box, another window or the desktop taking the focus does not.
        QWidget* next = QApplication::focusWidget();
        if (!next || next == b->Edit() || next->window() != window_) break;
        // A user's move only runs the validator: the program's own moves (the
        // end of a search moving the focus to the list) must not show a box
        // by themselves.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool userMove = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                              reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
        if (userMove && !Run(*b)) {
            if (reason == Qt::MouseFocusReason) {
                // The press that took the focus away is being delivered: it
                // reaches this filter right after this focus change and must
                // not act on a refused entry.  A focus taken by the wheel has
                // no press to follow, so the mark lasts only until the event
                // loop runs again.
                swallowPress_ = true;
                QMetaObject::invokeMethod(
                    this, [this] { swallowPress_ = false; }, Qt::QueuedConnection);
            }
            break;
        }
        // Left, the field shows the beginning of its text, as one the program
        // writes does.
        if (QLineEdit* edit = b->Edit()) ShowFieldBeginning(edit);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!InWindow(watched)) break;
        if (swallowPress_) {
            swallowPress_ = false;
            clickSwallowed_ = true;
            return true;
        }
        // A new press is a new click, whichever way the swallowed one's
        // release went; a double click belongs to the press before it.
        if (event->type() == QEvent::MouseButtonPress) clickSwallowed_ = false;
        if (clickSwallowed_) return true;
        break;
    case QEvent::MouseButtonRelease:
        if (clickSwallowed_ && InWindow(watched)) {
            clickSwallowed_ = false;
            return true;
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace planetovka
