// What both windows share in their look: the face of their fonts, the
// members' colours as Qt colours, the colour of a label's text and the flat
// style of the designer's bars.
#pragma once

#include <QColor>
#include <QFont>
#include <initializer_list>

#include "core/member_colours.h"

class QWidget;

namespace planetovka {

constexpr QColor ToQColor(const Rgb& colour) { return QColor(colour.r, colour.g, colour.b); }

// The members' colours, as every picture, label and sketch shows them.
inline constexpr QColor kCentralGearQColor = ToQColor(kCentralGearColour);
inline constexpr QColor kRingGearQColor = ToQColor(kRingGearColour);
inline constexpr QColor kCarrierQColor = ToQColor(kCarrierColour);
inline constexpr QColor kSatelliteQColor = ToQColor(kSatelliteColour);

// The face of a window's fonts.  The calculator measures every label it
// places, and its pictures are drawn in the same face: DejaVu Sans.  The
// designer's captions stand at fixed positions made for a narrow face with
// Arial's widths, so it takes the first such face that is installed, with
// DejaVu Sans, wider, as the last resort.
enum class Face { Calculator, Designer };

// A font of the window's face, sized in pixels.
QFont PixelFont(Face face, int pixelSize, bool bold = false);

// The colour of a label's text.
void SetColour(QWidget* w, const QColor& colour);

// Flat bars, in Qt's "Windows" style: they are also far cheaper to repaint
// while a search adds rows and moves its progress.  The style belongs to owner.
void SetFlatStyle(QWidget* owner, std::initializer_list<QWidget*> widgets);

}  // namespace planetovka
