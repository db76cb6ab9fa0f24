// The calculator's artwork, drawn by the program instead of shipped as bitmaps: the seven
// schematic pictures of the operating modes and the two logos of the window's top right corner.
//
// Member colours follow the rest of the program: central gear 1 red, ring gear 2 blue,
// carrier U green (0,128,0), satellites black.
#pragma once

#include <QPixmap>

namespace planetovka {

// Schematic section drawing of the set for picture number 1..7 (Image1..Image7), 300×300
// logical pixels, drawn at the given device pixel ratio so it is sharp on HiDPI screens.
QPixmap SchematicPicture(int number, qreal devicePixelRatio = 1.0);
// The two logos of the top right corner: number 8 or 9 (Image8, Image9); each has its own size.
QPixmap LogoPicture(int number, qreal devicePixelRatio = 1.0);

}  // namespace planetovka
