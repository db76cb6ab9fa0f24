#include "tests/ui/support/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <optional>

namespace uitest {

namespace {

void ForceOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}
Q_CONSTRUCTOR_FUNCTION(ForceOffscreen)

constexpr int kGraceMs = 2000;  // for an unexpected dialog

// The release of a ClickReleasedUnderBox still to come.
struct PendingRelease {
    QPointer<QWidget> widget;
    QPoint at;
};
std::optional<PendingRelease> pendingRelease;

// The button of a pending click comes up: while a box is open, through the
// window system to the pressed widget's window (as the pointer's release
// goes), else to the pressed widget itself.
void DeliverPendingRelease()
{
    if (!pendingRelease) return;
    const PendingRelease r = *pendingRelease;
    pendingRelease.reset();
    if (!r.widget) return;
    QWidget* window = r.widget->window();
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != window && window->windowHandle())
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, r.widget->mapTo(window, r.at));
    else
        QTest::mouseRelease(r.widget, Qt::LeftButton, Qt::NoModifier, r.at);
}

// Where a click hits a widget: a check box or radio button reacts on its
// indicator and its text only, anything else is hit in the middle.
QPoint ClickSpot(QWidget* w)
{
    auto* button = qobject_cast<QAbstractButton*>(w);
    const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
    if (!button || (!radio && !qobject_cast<QCheckBox*>(w))) return w->rect().center();
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    return button->style()
        ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, button)
        .center();
}

}  // namespace

MessageBoxWatcher::MessageBoxWatcher(int pollMs)
{
    timer_.setInterval(pollMs);
    connect(&timer_, &QTimer::timeout, this, &MessageBoxWatcher::Poll);
    timer_.start();
}

MessageBoxWatcher::~MessageBoxWatcher() { timer_.stop(); }

QStringList MessageBoxWatcher::Texts() const
{
    QStringList texts;
    for (const Box& b : boxes_) texts << b.text;
    return texts;
}

QStringList MessageBoxWatcher::Captions() const
{
    QStringList captions;
    for (const Box& b : boxes_) captions << b.caption;
    return captions;
}

std::vector<Box> MessageBoxWatcher::Take()
{
    std::vector<Box> taken;
    taken.swap(boxes_);
    return taken;
}

void MessageBoxWatcher::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (!box->isVisible()) return;
        Box seen;
        seen.caption = box->windowTitle();
        seen.text = box->text();
        const auto buttons = box->buttons();
        seen.plain = box->icon() == QMessageBox::NoIcon && buttons.size() == 1 &&
                     box->standardButton(buttons.first()) == QMessageBox::Ok;
        if (boxHandler_)
            boxHandler_(seen);
        else
            boxes_.push_back(seen);
        // The user's finger comes up before the box is read and answered.
        DeliverPendingRelease();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
        return;
    }
    if (leaveOthers_) return;
    if (modal != pending_) {
        pending_ = modal;
        pendingTicks_ = 0;
        if (handler_) {
            // The handler may run a nested loop of its own; only one at a time.
            const auto handler = handler_;
            handler(modal);
        }
        return;
    }
    if (++pendingTicks_ * timer_.interval() < kGraceMs) return;
    unexpected_ << (modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                                  : modal->objectName());
    QTest::qFail(qPrintable(QStringLiteral("an unexpected modal dialog stayed open: ") + unexpected_.last()), __FILE__,
                 __LINE__);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
    pending_ = nullptr;
}

QStringList FieldTexts(const QWidget* window)
{
    QStringList texts;
    for (int i = 1; i <= 9; ++i) {
        const auto* field = window->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i));
        texts << (field ? field->text() : QStringLiteral("<no Edit%1>").arg(i));
    }
    return texts;
}

bool ShowActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

void TypeInto(QLineEdit* field, const QString& text, bool enter)
{
    if (QApplication::focusWidget() != field) {
        ClickWidget(field);
        // A refused entry elsewhere may hold the focus; a user would see the
        // box and stop here, so do the same.
        if (QApplication::focusWidget() != field) return;
    }
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    if (enter) QTest::keyClick(field, Qt::Key_Return);
}

void PressEnter()
{
    if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, Qt::Key_Return);
}

void PressTab()
{
    if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, Qt::Key_Tab);
}

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, ClickSpot(button)); }

void ClickReleasedUnderBox(QWidget* w)
{
    const QPoint at = ClickSpot(w);
    pendingRelease = PendingRelease{w, at};
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    DeliverPendingRelease();  // no box came up: the release follows at once
}

void ClickWidget(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }

}  // namespace uitest
