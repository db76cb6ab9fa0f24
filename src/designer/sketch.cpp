#include "designer/sketch.h"
#include "core/member_colours.h"
#include "entry/look.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace planetovka {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kFrameColour(0, 0, 0);

constexpr int kPenWidth = 2;
constexpr int kMostSatellitesDrawn = 1 << 16;

// Radii and distances on the bitmap: to the nearest pixel, halves to the even
// one (the default rounding mode).  Parameters without an upper limit (a
// module of 1e300) can make them huge or not a number; far beyond the
// bitmap every such circle looks the same, so they are held there.
int Pixels(double v)
{
    constexpr double kFarOutside = 1 << 20;
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -kFarOutside, kFarOutside)));
}

void Circle(QPainter& p, const QColor& colour, int x, int y, int r)
{
    p.setPen(QPen(colour, kPenWidth));
    // A negative radius (the pin of a tiny bore) draws the circle of its size,
    // as the square's corners only swap.
    p.drawEllipse(QRect(x - r, y - r, 2 * r, 2 * r).normalized());
}

}  // namespace

void DrawSketch(QImage& bitmap, const Diameters& d, int k)
{
    const int W = bitmap.width();
    const int H = bitmap.height();
    QPainter p(&bitmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(kWhite);

    p.fillRect(0, 0, W, H, kWhite);
    p.setPen(QPen(kFrameColour, 1));
    p.drawRect(0, 0, W - 1, H - 1);

    const int cx = W / 2;
    const int cy = H / 2;
    // Pixels per millimetre: the ring's working circle and 5 mm fill the
    // square less 11 pixels (294 in the default 305).
    const double s = (std::min(W, H) - 11) / (d.dw2 + 5);

    // A circle whose size is no finite number (a set at the ends of the
    // doubles) is not drawn at all, rather than as some clamped stand-in.
    const auto finite = [](std::initializer_list<double> values) {
        for (double v : values)
            if (!std::isfinite(v)) return false;
        return true;
    };
    if (finite({s, d.da2})) Circle(p, kRingGearQColor, cx, cy, Pixels(s * d.da2 / 2));
    if (finite({s, d.da1})) {
        Circle(p, kCentralGearQColor, cx, cy, Pixels(s * d.da1 / 2));
        Circle(p, kCentralGearQColor, cx, cy, Pixels(0.25 * s * d.da1 / 2));
    }

    const double R = (d.dw1 + d.dwS) / 2;  // mm, the centre distance of the mesh 1–S
    if (!finite({s, d.daS, d.dwS, s * R})) return;
    const int rS = Pixels(s * d.daS / 2);
    const int rB = Pixels(0.25 * s * d.dwS / 2);
    // The count has no upper limit.  Far more satellites than the circle has
    // pixels look like as many as it has, and drawing billions would freeze
    // the window.
    const int drawn = std::min(k, kMostSatellitesDrawn);
    QPoint previous(-1, -1);
    for (int i = 1; i <= drawn; ++i) {
        // Clockwise from the top: the first satellite stands straight above the centre.
        const double phi = (i - 1) * 2 * std::numbers::pi / drawn;
        const int x = cx + Pixels(s * R * std::sin(phi));
        const int y = cy - Pixels(s * R * std::cos(phi));
        // Drawing the same satellite again on the same place changes nothing.
        if (QPoint(x, y) == previous) continue;
        previous = QPoint(x, y);
        Circle(p, kSatelliteQColor, x, y, rS);
        Circle(p, kSatelliteQColor, x, y, rB);
        Circle(p, kCarrierQColor, x, y, rB - 4);
    }
}

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {}

void PaintBox::PaintWhiteNow()
{
    // Off screen there is nothing to paint over.
    if (!isVisible()) return;
    white_ = true;
    repaint();
}

void PaintBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (white_) {
        white_ = false;
        p.fillRect(rect(), kWhite);
        return;
    }
    if (handler_) handler_(p);
}

}  // namespace planetovka
