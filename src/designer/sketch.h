// The to-scale sketch of a chosen set: ring gear, central gear with its hub,
// the satellites with their bores and the carrier's pins.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "core/geometry.h"

namespace planetovka {

// Draws the set on the bitmap, every circle filled white so that it hides
// whatever was drawn inside it before.
void DrawSketch(QImage& bitmap, const Diameters& d, int k);

// The paint box of the sketch.  It paints nothing of its own: its paint
// handler decides, and between the two the panel behind it shows through.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void(QPainter&)>;

    explicit PaintBox(QWidget* parent = nullptr);
    void SetPaintHandler(PaintHandler handler) { handler_ = std::move(handler); }

    // Paints the whole box white now.  The next repaint asked for by the
    // platform paints nothing, so the panel's background shows again.
    void PaintWhiteNow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintHandler handler_;
    bool white_ = false;
};

}  // namespace planetovka
