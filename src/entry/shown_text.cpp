#include "entry/shown_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace planetovka {

namespace {

// QLineEdit's own blank on either side of its text, inside the contents.
constexpr int kLineEditMargin = 2;
// The smallest font a label shrinks to; below it the text is cut instead.
constexpr int kSmallestPixelSize = 8;
constexpr int kSmallestSubscriptPixelSize = 6;

// What a label's room is made of, kept on the label (and on its subscript)
// as dynamic properties, so that it lives and dies with the label.
constexpr const char* kRoom = "planetovkaRoom";
constexpr const char* kPixelSize = "planetovkaPixelSize";  // the layout's font size
constexpr const char* kCentre = "planetovkaCentre";        // the line the label sits on
constexpr const char* kHome = "planetovkaHome";            // the layout's place, at the layout's size
constexpr const char* kSubscript = "planetovkaSubscript";
constexpr const char* kOffset = "planetovkaOffset";  // of a subscript, from its label
constexpr const char* kTipFollows = "planetovkaTipFollows";
constexpr const char* kProgramText = "planetovkaProgramText";
constexpr const char* kNote = "planetovkaNote";
constexpr const char* kTextTip = "planetovkaTextTip";  // a label's text where it does not show whole

// The tooltip: the whole text where it does not show, then the note.
void SetTip(QWidget* control, const QString& textTip)
{
    const QString note = control->property(kNote).toString();
    control->setToolTip(textTip.isEmpty() || note.isEmpty() ? textTip + note : textTip + "\n\n" + note);
}

bool FitsField(const QLineEdit* field, const QString& text)
{
    QStyleOptionFrame opt;
    opt.initFrom(field);
    opt.rect = field->rect();
    opt.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, field) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &opt, field).marginsRemoved(field->textMargins());
    return field->fontMetrics().horizontalAdvance(text) <= contents.width() - 2 * kLineEditMargin;
}

void UpdateFieldTip(QLineEdit* field)
{
    const QString text = field->text();
    SetTip(field, FitsField(field, text) ? QString() : text);
}

QFont WithPixelSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

void ShowFieldText(QLineEdit* field, const QString& text)
{
    if (!field->property(kTipFollows).toBool()) {
        field->setProperty(kTipFollows, true);
        QObject::connect(field, &QLineEdit::textChanged, field, [field] { UpdateFieldTip(field); });
    }
    field->setProperty(kProgramText, text);
    field->setText(text);
    ShowFieldBeginning(field);
    UpdateFieldTip(field);
}

QString ProgramText(const QLineEdit* field) { return field->property(kProgramText).toString(); }

void ShowFieldBeginning(QLineEdit* field) { field->setCursorPosition(0); }

void SetLabelRoom(QLabel* label, int width, QLabel* subscript)
{
    label->setProperty(kRoom, width);
    label->setProperty(kPixelSize, label->font().pixelSize());
    label->setProperty(kCentre, label->geometry().center().y());
    label->setProperty(kHome, label->pos());
    label->setMaximumWidth(width);
    if (subscript) {
        label->setProperty(kSubscript, QVariant::fromValue(static_cast<QObject*>(subscript)));
        subscript->setProperty(kOffset, subscript->pos() - label->pos());
        subscript->setProperty(kPixelSize, subscript->font().pixelSize());
    }
}

void ShowLabelText(QLabel* label, const QString& text)
{
    const int room = label->property(kRoom).toInt();
    if (room <= 0) {
        label->setText(text);
        label->adjustSize();
        return;
    }
    // The largest size from the layout's down whose text fits the room.
    const int full = label->property(kPixelSize).toInt();
    int size = full;
    label->setText(text);
    for (;; --size) {
        label->setFont(WithPixelSize(label->font(), size));
        if (size <= kSmallestPixelSize || label->sizeHint().width() <= room) break;
    }
    if (label->sizeHint().width() > room) {
        // Even the smallest font is too wide: the text is cut at its end,
        // so that its beginning still reads right.
        const int frame = label->sizeHint().width() - label->fontMetrics().horizontalAdvance(text);
        label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, room - frame));
    }
    const QString textTip = size == full && label->text() == text ? QString() : text;
    label->setProperty(kTextTip, textTip);
    SetTip(label, textTip);
    label->adjustSize();
    // A smaller font stays on the label's line; at its own size the label is
    // where the layout put it.
    const int centre = label->property(kCentre).toInt();
    label->move(size == full ? label->property(kHome).toPoint() : QPoint(label->x(), centre - label->height() / 2));

    auto* subscript = qobject_cast<QLabel*>(label->property(kSubscript).value<QObject*>());
    if (!subscript) return;
    const double scale = static_cast<double>(size) / full;
    const QPoint offset = subscript->property(kOffset).toPoint();
    const int subscriptSize = subscript->property(kPixelSize).toInt();
    subscript->setFont(
        WithPixelSize(subscript->font(),
                      std::max(kSmallestSubscriptPixelSize, static_cast<int>(std::lround(subscriptSize * scale)))));
    subscript->adjustSize();
    subscript->move(label->pos() + QPoint(static_cast<int>(std::lround(offset.x() * scale)),
                                          static_cast<int>(std::lround(offset.y() * scale))));
}

void SetNote(QWidget* control, const QString& note)
{
    control->setProperty(kNote, note);
    if (auto* field = qobject_cast<QLineEdit*>(control))
        UpdateFieldTip(field);
    else
        SetTip(control, control->property(kTextTip).toString());
}

}  // namespace planetovka
