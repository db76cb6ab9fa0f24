#include "calculator/pictures.h"
#include "core/member_colours.h"
#include "core/modes.h"
#include "entry/look.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QtMath>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace planetovka {
namespace {

// ---------------------------------------------------------------------------------------------
// Colours

const QColor kFlowColour(222, 118, 0);  // the power path: apart from all four member colours
const QColor kFrameColour(70, 70, 70);  // the fixed frame a blocked member is held by
const QColor kAxisColour(150, 150, 150);
const QColor kBorderColour(160, 160, 160);
const QColor kLogoTextColour(44, 50, 62);

// ---------------------------------------------------------------------------------------------
// Painting surface

QPixmap Render(QSize logicalSize, qreal devicePixelRatio, const std::function<void(QPainter&)>& draw)
{
    // A ratio that is no ratio at all would give an empty or absurd bitmap; draw plainly instead.
    const qreal dpr = (std::isfinite(devicePixelRatio) && devicePixelRatio >= 0.25 && devicePixelRatio <= 16)
                          ? devicePixelRatio
                          : 1.0;
    QImage image(qRound(logicalSize.width() * dpr), qRound(logicalSize.height() * dpr),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        draw(p);
    }
    return QPixmap::fromImage(std::move(image));
}

QPen Pen(const QColor& colour, qreal width, Qt::PenCapStyle cap = Qt::FlatCap)
{
    return QPen(colour, width, Qt::SolidLine, cap, Qt::MiterJoin);
}

void DrawArrowHead(QPainter& p, QPointF tip, QPointF direction, const QColor& colour, qreal length, qreal halfWidth)
{
    const qreal norm = std::hypot(direction.x(), direction.y());
    if (norm <= 0) {
        return;
    }
    const QPointF along = direction / norm;
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip - along * length;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{tip, base + across * halfWidth, base - across * halfWidth});
    p.restore();
}

// A toothed outline around c: teeth stand out (tip > root) or, for an internal gear, in.
QPolygonF GearOutline(QPointF c, qreal rootRadius, qreal tipRadius, int teeth, qreal phase)
{
    QPolygonF outline;
    const qreal pitch = 2 * M_PI / teeth;
    const auto at = [&](qreal radius, qreal angle) {
        return c + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
    };
    for (int i = 0; i < teeth; ++i) {
        const qreal a = phase + i * pitch;
        outline << at(rootRadius, a - 0.5 * pitch) << at(rootRadius, a - 0.29 * pitch)
                << at(tipRadius, a - 0.15 * pitch) << at(tipRadius, a + 0.15 * pitch)
                << at(rootRadius, a + 0.29 * pitch);
    }
    outline << outline.first();
    return outline;
}

// ---------------------------------------------------------------------------------------------
// The schematic: an axial half-section above the centre line, shafts leaving to both sides.
// Coordinates are x from the left and r, the distance above the centre line.

constexpr QSize kSchematicSize(300, 300);
constexpr qreal kAxisY = 212;

QPointF At(qreal x, qreal r) { return {x, kAxisY - r}; }

// Gear faces all lie in one plane, x from kFaceLeft to kFaceRight.
constexpr qreal kFaceLeft = 134;
constexpr qreal kFaceRight = 166;
constexpr qreal kFaceMiddle = (kFaceLeft + kFaceRight) / 2;

// Radii: pitch circles of sun 1 and satellite S; the ring's pitch is their sum plus one more S.
constexpr qreal kSunPitch = 58;
constexpr qreal kSatellitePitch = 33;
constexpr qreal kPinRadius = kSunPitch + kSatellitePitch;
constexpr qreal kRingPitch = kSunPitch + 2 * kSatellitePitch;
constexpr qreal kRingOutside = kRingPitch + 24;
constexpr qreal kDrumRadius = kRingOutside - 6;
constexpr qreal kHollowShaftRadius = 38;
constexpr qreal kShaftWidth = 5;
constexpr qreal kToothDepth = 7;

// Ring gear: drum on the left, web down to a hollow shaft around the sun's shaft.
constexpr qreal kWebX = 104;
// Carrier: one arm on the right of the satellite, shaft to the right.
constexpr qreal kArmX = 218;

// Where each member's shaft ends, how it is held when blocked, and the lane its power
// takes from the shaft end to the satellite.
struct MemberArt {
    Member member;
    QColor colour;
    qreal shaftEndX;
    qreal shaftRadius;
    qreal outward;              // -1: the shaft leaves to the left, +1: to the right
    qreal frameFrom, frameTo;   // radii spanned by the fixed frame at the shaft end
    qreal markX;                // rotation mark
    QPointF label;              // (x, r) of the member's name
    std::vector<QPointF> lane;  // (x, r), from near the shaft end to the satellite
};

const std::array<MemberArt, 3>& Members()
{
    static const std::array<MemberArt, 3> members{{
        {Member::One,
         kCentralGearQColor,
         14,
         0,
         -1,
         -17,
         17,
         28,
         {26, -34},
         {{42, 15}, {kFaceMiddle, 15}, {kFaceMiddle, kSunPitch}}},
        {Member::Two,
         kRingGearQColor,
         52,
         kHollowShaftRadius,
         -1,
         kHollowShaftRadius - 15,
         kHollowShaftRadius + 15,
         66,
         {40, kHollowShaftRadius + 34},
         {{80, kHollowShaftRadius + 13},
          {118, kHollowShaftRadius + 13},
          {118, kRingPitch + 10},
          {kFaceMiddle, kRingPitch + 10},
          {kFaceMiddle, kRingPitch}}},
        {Member::U,
         kCarrierQColor,
         286,
         0,
         1,
         -17,
         17,
         272,
         {274, -34},
         {{258, 13}, {232, 13}, {232, kPinRadius + 12}, {kFaceMiddle, kPinRadius + 12}}},
    }};
    return members;
}

const MemberArt& Art(Member member) { return Members()[static_cast<std::size_t>(IndexOf(member))]; }

// A gear in section: body hatched in its colour, the toothed edges marked by a band of teeth.
void DrawGearSection(QPainter& p, qreal rInner, qreal rOuter, const QColor& colour, bool teethInside, bool teethOutside)
{
    const QRectF body(At(kFaceLeft, rOuter), At(kFaceRight, rInner));
    p.save();
    QColor tint = colour;
    tint.setAlpha(26);
    p.fillRect(body, Qt::white);
    p.fillRect(body, tint);

    p.setClipRect(body);
    QColor hatch = colour;
    hatch.setAlpha(120);
    p.setPen(Pen(hatch, 1));
    for (qreal d = -body.height(); d < body.width(); d += 6) {
        p.drawLine(QPointF(body.left() + d, body.bottom()), QPointF(body.left() + d + body.height(), body.top()));
    }

    const auto band = [&](qreal from, qreal to) {
        const QRectF teeth(At(kFaceLeft, std::max(from, to)), At(kFaceRight, std::min(from, to)));
        p.fillRect(teeth, Qt::white);
        p.setPen(Pen(colour, 1.3));
        for (qreal x = kFaceLeft + 3; x < kFaceRight - 1; x += 4) {
            p.drawLine(QPointF(x, teeth.top()), QPointF(x, teeth.bottom()));
        }
        p.setPen(Pen(colour, 1));
        const qreal root = (to > from) ? teeth.bottom() : teeth.top();
        p.drawLine(QPointF(teeth.left(), root), QPointF(teeth.right(), root));
    };
    if (teethInside) {
        band(rInner + kToothDepth, rInner);
    }
    if (teethOutside) {
        band(rOuter - kToothDepth, rOuter);
    }
    p.restore();

    p.setPen(Pen(colour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(body);
}

void DrawPolyline(QPainter& p, const std::vector<QPointF>& xr, const QPen& pen)
{
    QPolygonF line;
    for (const QPointF& point : xr) {
        line << At(point.x(), point.y());
    }
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
}

void DrawCentreLine(QPainter& p)
{
    QPen pen(kAxisColour, 1, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({14, 3, 2, 3});
    p.setPen(pen);
    p.drawLine(At(4, 0), At(296, 0));
}

void DrawRing(QPainter& p)
{
    const MemberArt& ring = Art(Member::Two);
    DrawPolyline(
        p,
        {{kFaceLeft, kDrumRadius}, {kWebX, kDrumRadius}, {kWebX, ring.shaftRadius}, {ring.shaftEndX, ring.shaftRadius}},
        Pen(kRingGearQColor, kShaftWidth));
    DrawGearSection(p, kRingPitch, kRingOutside, kRingGearQColor, true, false);
}

void DrawCentralGear(QPainter& p)
{
    const MemberArt& central = Art(Member::One);
    DrawGearSection(p, kShaftWidth / 2, kSunPitch, kCentralGearQColor, false, true);
    DrawPolyline(p, {{central.shaftEndX, 0}, {kFaceRight, 0}}, Pen(kCentralGearQColor, kShaftWidth));
}

void DrawCarrierAndSatellite(QPainter& p)
{
    const MemberArt& carrier = Art(Member::U);
    DrawPolyline(p, {{kFaceMiddle, kPinRadius}, {kArmX, kPinRadius}, {kArmX, 0}, {carrier.shaftEndX, 0}},
                 Pen(kCarrierQColor, kShaftWidth));
    DrawGearSection(p, kSunPitch, kRingPitch, kSatelliteQColor, true, true);
    // The pin carries the satellite through its bore, on a bearing at each side face.
    const qreal bore = 7;
    p.fillRect(QRectF(At(kFaceLeft + 1, kPinRadius + bore), At(kFaceRight - 1, kPinRadius - bore)), Qt::white);
    p.setPen(Pen(kSatelliteQColor, 1.2));
    p.setBrush(Qt::NoBrush);
    for (qreal x : {kFaceLeft + 1.0, kFaceRight - 11.0}) {
        const QRectF bearing(At(x, kPinRadius + bore), At(x + 10, kPinRadius - bore));
        p.drawRect(bearing);
        p.drawEllipse(bearing.center(), 3.2, 3.2);
    }
    DrawPolyline(p, {{kFaceLeft - 6, kPinRadius}, {kArmX, kPinRadius}}, Pen(kCarrierQColor, 3.5));
}

// Short strokes on the frame side of a line: the usual sign of a fixed part.
void DrawFixedFrame(QPainter& p, const MemberArt& member)
{
    const QPointF top = At(member.shaftEndX, member.frameTo);
    const QPointF bottom = At(member.shaftEndX, member.frameFrom);
    p.setPen(Pen(kFrameColour, 1.2));
    const qreal stroke = 7;
    for (qreal y = top.y() + stroke; y <= bottom.y() + 0.5; y += 4.5) {
        p.drawLine(QPointF(member.shaftEndX, y), QPointF(member.shaftEndX + member.outward * stroke, y - stroke));
    }
    p.setPen(Pen(kFrameColour, 2.5, Qt::SquareCap));
    p.drawLine(top, bottom);
}

// The turning of a shaft: a loop around it, broken where it passes behind the shaft.
// sense +1 and -1 are the two directions, 0 marks a shaft free to turn either way.
void DrawRotationMark(QPainter& p, const MemberArt& member, int sense)
{
    const QPointF centre = At(member.markX, member.shaftRadius);
    const qreal rx = 5.5, ry = 13;
    const qreal gap = 28;  // degrees left open each side of the crossing behind the shaft
    p.setPen(Pen(member.colour, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry), qRound(gap * 16), qRound((360 - 2 * gap) * 16));
    const auto point = [&](qreal degrees) {
        const qreal a = qDegreesToRadians(degrees);
        return centre + QPointF(rx * std::cos(a), -ry * std::sin(a));
    };
    const auto tangent = [&](qreal degrees) {  // direction of growing angle
        const qreal a = qDegreesToRadians(degrees);
        return QPointF(-rx * std::sin(a), -ry * std::cos(a));
    };
    if (sense >= 0) {
        DrawArrowHead(p, point(360 - gap + 4), tangent(360 - gap), member.colour, 7, 3.3);
    }
    if (sense <= 0) {
        DrawArrowHead(p, point(gap - 4), -tangent(gap), member.colour, 7, 3.3);
    }
}

// The power path: from the input shaft through the meshes and the satellite to the output shaft.
void DrawPowerPath(QPainter& p, Member input, Member output)
{
    std::vector<QPointF> xr = Art(input).lane;
    const std::vector<QPointF>& back = Art(output).lane;
    xr.insert(xr.end(), back.rbegin(), back.rend());

    QPolygonF path;
    for (const QPointF& point : xr) {
        const QPointF q = At(point.x(), point.y());
        if (!path.isEmpty() && QLineF(path.last(), q).length() < 0.5) {
            continue;
        }
        // Straight runs through a junction would get a needless arrow head.
        if (path.size() >= 2) {
            const QPointF a = path[path.size() - 2];
            const QPointF b = path.last();
            const qreal cross = (b.x() - a.x()) * (q.y() - b.y()) - (b.y() - a.y()) * (q.x() - b.x());
            const qreal dot = (b.x() - a.x()) * (q.x() - b.x()) + (b.y() - a.y()) * (q.y() - b.y());
            if (std::abs(cross) < 1e-6 && dot > 0) {
                path.last() = q;
                continue;
            }
        }
        path << q;
    }

    p.setBrush(Qt::NoBrush);
    QPen dashed(kFlowColour, 2.2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dashed.setDashPattern({3, 1.8});
    p.setPen(dashed);
    p.drawPolyline(path);

    p.setPen(Qt::NoPen);
    p.setBrush(kFlowColour);
    p.drawEllipse(path.first(), 3.2, 3.2);
    for (qsizetype i = 1; i < path.size(); ++i) {
        const QLineF segment(path[i - 1], path[i]);
        const QPointF direction = path[i] - path[i - 1];
        if (i == path.size() - 1) {
            DrawArrowHead(p, path[i], direction, kFlowColour, 10, 4.5);
        } else if (segment.length() >= 40) {
            DrawArrowHead(p, segment.pointAt(0.5) + direction / segment.length() * 5, direction, kFlowColour, 9, 4);
        }
    }
}

void DrawLabels(QPainter& p)
{
    p.setFont(PixelFont(Face::Calculator, 17, true));
    for (const MemberArt& member : Members()) {
        p.setPen(member.colour);
        const QPointF c = At(member.label.x(), member.label.y());
        p.drawText(QRectF(c.x() - 14, c.y() - 12, 28, 24), Qt::AlignCenter, QString::fromLatin1(NameOf(member.member)));
    }
    p.setPen(kSatelliteQColor);
    const QPointF s = At(kFaceRight + 24, kPinRadius - 22);
    p.drawText(QRectF(s.x() - 14, s.y() - 12, 28, 24), Qt::AlignCenter, QStringLiteral("S"));
}

void DrawSchematic(QPainter& p, int number)
{
    const QRectF area(QPointF(0, 0), QSizeF(kSchematicSize));
    p.fillRect(area, Qt::white);

    // Pictures 1 to 6 are those of the single-blocked modes, 7 the differential's.
    const bool differential = !IsSingleBlocked(number);
    const SingleBlockedMode mode = differential ? SingleBlockedMode{} : SingleBlocked(number);

    DrawCentreLine(p);
    DrawRing(p);
    DrawCentralGear(p);
    DrawCarrierAndSatellite(p);

    // Turning senses as the set really runs: with the carrier held, sun and ring turn against
    // each other; with sun or ring held, the two others turn the same way.
    for (const MemberArt& member : Members()) {
        if (differential) {
            DrawRotationMark(p, member, 0);
        } else if (member.member == mode.blocked) {
            DrawFixedFrame(p, member);
        } else {
            const bool against = mode.blocked == Member::U && member.member == Member::Two;
            DrawRotationMark(p, member, against ? -1 : 1);
        }
    }
    if (!differential) {
        DrawPowerPath(p, mode.input, mode.output);
    }
    DrawLabels(p);

    p.setPen(Pen(kBorderColour, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

// ---------------------------------------------------------------------------------------------
// Logos

// Image9: the set seen along its axis, ring, sun and three satellites on the carrier.
constexpr QSize kEmblemSize(64, 64);

void DrawEmblem(QPainter& p)
{
    const QPointF c(32, 32);
    const qreal module = 1.6;
    // 10 + 26 teeth divide by the three satellites: they mesh at equal spacing.
    const int zSun = 10, zSatellite = 8, zRing = zSun + 2 * zSatellite;
    const qreal sun = module * zSun / 2, satellite = module * zSatellite / 2, ring = module * zRing / 2;
    const qreal centres = sun + satellite;
    const qreal tip = 0.85 * module, root = 0.95 * module;
    const qreal sunPitchAngle = 2 * M_PI / zSun, satellitePitchAngle = 2 * M_PI / zSatellite;
    const qreal ringPitchAngle = 2 * M_PI / zRing;
    const auto fraction = [](qreal x) { return x - std::floor(x); };

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, ring + 1, ring + 1);
    // The carrier: a plate through the satellites' pins, behind the gears.
    p.setPen(Pen(kCarrierQColor, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, centres, centres);

    // Teeth are turned so that every tooth meets a gap: a tooth of one gear a given arc along
    // the common tangent from the contact point, a gap of the other at the same place.
    const qreal sunPhase = M_PI / 2;
    qreal ringPhase = 0;
    for (int i = 0; i < 3; ++i) {
        const qreal a = M_PI / 2 + i * 2 * M_PI / 3;
        const QPointF centre = c + QPointF(centres * std::cos(a), -centres * std::sin(a));
        const qreal sunOffset = fraction((a - sunPhase) / sunPitchAngle);
        const qreal phase = a + M_PI + (sunOffset - 0.5) * satellitePitchAngle;
        if (i == 0) {
            const qreal satelliteOffset = fraction((a - phase) / satellitePitchAngle);
            ringPhase = a - (satelliteOffset + 0.5) * ringPitchAngle;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(kSatelliteQColor);
        p.drawPolygon(GearOutline(centre, satellite - root, satellite + tip, zSatellite, phase));
    }

    QPainterPath ringBody;
    ringBody.setFillRule(Qt::OddEvenFill);
    ringBody.addEllipse(c, 30.5, 30.5);
    ringBody.addPolygon(GearOutline(c, ring + root, ring - tip, zRing, ringPhase));
    p.setBrush(kRingGearQColor);
    p.drawPath(ringBody);

    p.setBrush(kCentralGearQColor);
    p.drawPolygon(GearOutline(c, sun - root, sun + tip, zSun, sunPhase));

    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        const qreal a = M_PI / 2 + i * 2 * M_PI / 3;
        const QPointF centre = c + QPointF(centres * std::cos(a), -centres * std::sin(a));
        p.setBrush(kCarrierQColor);
        p.drawEllipse(centre, 2.6, 2.6);
    }
    p.setBrush(Qt::white);
    p.drawEllipse(c, 2.2, 2.2);
}

// Image8: the program's name with a small gear in place of its "o".
constexpr QSize kWordmarkSize(150, 40);

void DrawWordmark(QPainter& p)
{
    const QString before = QStringLiteral("planet");
    const QString after = QStringLiteral("vka");
    QFont font = PixelFont(Face::Calculator, 24, true);
    QFontMetricsF metrics(font);
    const auto width = [&] {
        const qreal gear = metrics.horizontalAdvance(QLatin1Char('o'));
        return metrics.horizontalAdvance(before) + gear + metrics.horizontalAdvance(after);
    };
    // Fonts differ between machines; the word must stay inside its picture.
    while (width() > kWordmarkSize.width() - 8 && font.pixelSize() > 10) {
        font.setPixelSize(font.pixelSize() - 1);
        metrics = QFontMetricsF(font);
    }
    const qreal x0 = (kWordmarkSize.width() - width()) / 2;
    const qreal baseline = (kWordmarkSize.height() + metrics.xHeight()) / 2 + 1;
    p.setFont(font);
    p.setPen(kLogoTextColour);
    p.drawText(QPointF(x0, baseline), before);
    const qreal gearWidth = metrics.horizontalAdvance(QLatin1Char('o'));
    const qreal gearX = x0 + metrics.horizontalAdvance(before);
    p.drawText(QPointF(gearX + gearWidth, baseline), after);

    const QPointF centre(gearX + gearWidth / 2, baseline - metrics.xHeight() / 2);
    const qreal outer = metrics.xHeight() / 2 + 1.2;
    p.setPen(Pen(kCentralGearQColor, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(GearOutline(centre, outer - 2.2, outer, 10, M_PI / 2));
    p.drawEllipse(centre, outer * 0.35, outer * 0.35);

    // A thin line under the word, the pitch line the gear rolls on.
    p.setPen(Pen(kRingGearQColor, 1));
    const qreal y = baseline + metrics.descent() + 2.5;
    p.drawLine(QPointF(x0, y), QPointF(x0 + width(), y));
}

}  // namespace

QPixmap SchematicPicture(int number, qreal devicePixelRatio)
{
    if (number < 1 || number > 7) {
        return {};
    }
    return Render(kSchematicSize, devicePixelRatio, [number](QPainter& p) { DrawSchematic(p, number); });
}

QPixmap LogoPicture(int number, qreal devicePixelRatio)
{
    switch (number) {
    case 8: return Render(kWordmarkSize, devicePixelRatio, DrawWordmark);
    case 9: return Render(kEmblemSize, devicePixelRatio, DrawEmblem);
    default: return {};
    }
}

}  // namespace planetovka
