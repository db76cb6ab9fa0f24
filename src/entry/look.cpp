#include "entry/look.h"

#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace planetovka {

QFont PixelFont(Face face, int pixelSize, bool bold)
{
    QFont font;
    if (face == Face::Calculator)
        font = QFont(QStringLiteral("DejaVu Sans"));
    else
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                          QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void SetColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

void SetFlatStyle(QWidget* owner, std::initializer_list<QWidget*> widgets)
{
    QStyle* flat = QStyleFactory::create(QStringLiteral("Windows"));
    if (!flat) return;
    flat->setParent(owner);
    for (QWidget* w : widgets) w->setStyle(flat);
}

}  // namespace planetovka
