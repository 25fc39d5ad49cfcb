/*
 * Draws a round gem in a silver ring, picking only the gem's colour from the kind. The ring is
 * painted first and the gem over its opening, both about the same centre. All shading assumes
 * light from the upper left: the ring's gradient, the facets, the table and the glint have to
 * change together if the light moves.
 */
#include "Jewels.h"

#include "Colour.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

namespace {

QColor gemColour(int kind)
{
    switch (kind) {
    case 1:
        return QColor(222, 28, 40);
    case 2:
        return QColor(34, 178, 62);
    case 3:
        return QColor(246, 214, 30);
    case 4:
        return QColor(36, 88, 230);
    // Amber serves kind 5 and also every number outside 1..4.
    default:
        return QColor(238, 144, 16);
    }
}

// With y growing downwards the angle runs clockwise on screen: 0 is right, 90 is down, 270 is up.
QPointF onCircle(QPointF centre, qreal radius, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(std::cos(a), std::sin(a)) * radius;
}

void paintRing(QPainter& p, QPointF centre, qreal outer, qreal inner)
{
    QPainterPath ring;
    ring.addEllipse(centre, outer, outer);
    // The path's default odd-even fill leaves the inner circle open, so the two circles make a
    // band and not a disc.
    ring.addEllipse(centre, inner, inner);
    QLinearGradient silver(centre - QPointF(outer, outer), centre + QPointF(outer, outer));
    silver.setColorAt(0, QColor(255, 255, 255));
    silver.setColorAt(0.45, QColor(196, 200, 210));
    silver.setColorAt(0.7, QColor(236, 238, 242));
    silver.setColorAt(1, QColor(104, 108, 120));
    p.setPen(QPen(QColor(64, 66, 76), 0.7));
    p.setBrush(silver);
    p.drawPath(ring);
}

// A round cut seen from above: an octagonal table and eight facets around it, each lit
// by how much it faces the light.
void paintGem(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    const Rgb base = Rgb::of(colour);
    const qreal table = radius * 0.5;
    const qreal lightAngle = 225;
    for (int k = 0; k < 8; ++k) {
        const qreal a0 = 22.5 + 45 * k, a1 = a0 + 45;
        const QPolygonF facet({onCircle(centre, table, a0), onCircle(centre, table, a1), onCircle(centre, radius, a1),
                               onCircle(centre, radius, a0)});
        // The cosine is 1 for the facet whose middle angle is 225, the upper left, and -1 for the
        // one opposite. Brightness thus runs from 1.14 at k = 4 down to 0.30 at k = 0.
        const qreal facing = std::cos(qDegreesToRadians((a0 + a1) / 2 - lightAngle));
        const float light = float(0.72 + 0.42 * facing);
        Rgb c = base * light;
        // Holds for the three facets nearest the light, k = 3, 4 and 5, with cosines 0.71, 1 and
        // 0.71; they also get a quarter of white.
        if (facing > 0.5)
            c = mix(c, Rgb{1, 1, 1}, 0.25f);
        p.setPen(QPen(withAlpha(colour.darker(200), 0.6), 0.35));
        p.setBrush(c.toColor());
        p.drawPolygon(facet);
    }
    // Uses the same angles and radius as the facets' inner corners, so the table meets them
    // without a gap.
    QPolygonF octagon;
    for (int k = 0; k < 8; ++k)
        octagon << onCircle(centre, table, 22.5 + 45 * k);
    QLinearGradient face(centre - QPointF(table, table), centre + QPointF(table, table));
    face.setColorAt(0, mix(base, Rgb{1, 1, 1}, 0.55f).toColor());
    face.setColorAt(1, base.toColor());
    p.setBrush(face);
    p.drawPolygon(octagon);

    p.setPen(QPen(colour.darker(260), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);

    const QPointF glint = centre + QPointF(-table * 0.55, -table * 0.6);
    QPainterPath star;
    const qreal s = radius * 0.34;
    star.moveTo(glint + QPointF(0, -s));
    // Each side bends towards the glint's centre, its control point, which gives four thin points
    // instead of a diamond.
    star.quadTo(glint, glint + QPointF(s, 0));
    star.quadTo(glint, glint + QPointF(0, s));
    star.quadTo(glint, glint + QPointF(-s, 0));
    star.quadTo(glint, glint + QPointF(0, -s));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(star);
}

}  // namespace

void paintJewel(QPainter& painter, int kind)
{
    const QPointF centre(8.5, 8.5);
    paintRing(painter, centre, 8, 5.6);
    // The gem's radius of 5.4 plus half its outline reaches 5.7, just over the ring's inner edge
    // at 5.6, so no gap shows between them.
    paintGem(painter, centre, 5.4, gemColour(kind));
}
