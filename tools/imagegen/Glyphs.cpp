/*
 * Draws seven small button pictures as vector shapes in a 16 × 16 logical space, with y growing
 * downwards. The functions do not call one another; they share only the painter handed in and, for
 * the bulb's cap, a metal gradient. Later shapes cover earlier ones, so the order of the drawing
 * calls decides what stays visible. Each function sets its own pen and brush before it draws and,
 * except for the pencil, leaves them changed, so a caller that needs its old ones has to save the
 * painter first.
 */
#include "Glyphs.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

namespace {

// Runs across only, in the same coordinates as the shape it fills, so left and right must be that
// shape's own sides. The bright stop at 0.35 puts the highlight left of the middle, which makes a
// flat rectangle look round.
QLinearGradient steel(qreal left, qreal right)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, QColor(110, 114, 120));
    g.setColorAt(0.35, QColor(236, 238, 242));
    g.setColorAt(1, QColor(96, 100, 106));
    return g;
}

}  // namespace

void paintBulb(QPainter& p)
{
    const QPointF centre(8, 6.2);
    QRadialGradient halo(centre, 8);
    halo.setColorAt(0, QColor(255, 244, 130, 200));
    halo.setColorAt(1, QColor(255, 220, 60, 0));
    // Without a pen the fading disc keeps no visible rim; the halo goes first so that the rays and
    // the glass lie on top of it.
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, 8, 8);

    p.setPen(QPen(QColor(236, 170, 0), 1.1, Qt::SolidLine, Qt::RoundCap));
    // Since y grows downwards, 180 to 315 and then 0 sweep over the top half: left, upper left,
    // up, upper right, right. The lower half stays free for the cap.
    for (qreal degrees : {180.0, 225.0, 270.0, 315.0, 0.0}) {
        const qreal a = qDegreesToRadians(degrees);
        const QPointF dir(std::cos(a), std::sin(a));
        p.drawLine(centre + dir * 5.6, centre + dir * 7.4);
    }

    QPainterPath glass;
    glass.addEllipse(centre, 4.3, 4.3);
    glass.addPolygon(QPolygonF({QPointF(5, 8.4), QPointF(11, 8.4), QPointF(9.8, 11.3), QPointF(6.2, 11.3)}));
    glass = glass.simplified();
    // The third argument moves the brightest point up and to the left of the centre. It must stay
    // inside the radius of 5; here it is about 2.1 away.
    QRadialGradient lit(centre, 5, centre + QPointF(-1.4, -1.6));
    lit.setColorAt(0, QColor(255, 255, 240));
    lit.setColorAt(0.5, QColor(255, 238, 112));
    lit.setColorAt(1, QColor(238, 182, 20));
    p.setPen(QPen(QColor(150, 108, 0), 0.8));
    p.setBrush(lit);
    p.drawPath(glass);

    p.setPen(QPen(QColor(190, 100, 0), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(
        QPolygonF({QPointF(6.8, 8.6), QPointF(7.4, 6.8), QPointF(8, 8.2), QPointF(8.6, 6.8), QPointF(9.2, 8.6)}));

    // The cap starts at y = 11.3, where the glass ends, and is drawn after it so that it covers
    // the lower outline.
    p.setPen(QPen(QColor(60, 62, 66), 0.7));
    p.setBrush(steel(6.2, 9.8));
    p.drawRect(QRectF(6.2, 11.3, 3.6, 3));
    p.drawLine(QPointF(6.2, 12.3), QPointF(9.8, 12.3));
    p.drawLine(QPointF(6.2, 13.3), QPointF(9.8, 13.3));
    p.setBrush(QColor(60, 62, 66));
    p.drawRoundedRect(QRectF(7, 14.3, 2, 1.2), 0.5, 0.5);
}

void paintLoudspeaker(QPainter& p)
{
    QPainterPath speaker;
    speaker.addRect(QRectF(1.5, 5.5, 3, 5));
    speaker.addPolygon(QPolygonF({QPointF(4.5, 5.5), QPointF(8.5, 2), QPointF(8.5, 14), QPointF(4.5, 10.5)}));
    // The box and the cone share the edge x = 4.5 from y = 5.5 to 10.5. Merging them removes that
    // edge, otherwise the pen would draw a line through the middle of the speaker.
    speaker = speaker.simplified();
    QLinearGradient shade(0, 2, 0, 14);
    shade.setColorAt(0, QColor(214, 218, 224));
    shade.setColorAt(1, QColor(84, 88, 96));
    p.setPen(QPen(QColor(28, 28, 34), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(shade);
    p.drawPath(speaker);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(222, 22, 22), 1.25, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre(8.5, 8);
    for (qreal r : {3.0, 5.6}) {
        const QRectF arc(centre - QPointF(r, r), QSizeF(2 * r, 2 * r));
        // drawArc counts in sixteenths of a degree from three o'clock, so this runs from -50 to
        // +50 degrees, evenly about the speaker's axis. Both arcs are centred on the cone's mouth.
        p.drawArc(arc, -50 * 16, 100 * 16);
    }
}

void paintPencil(QPainter& p)
{
    // The pencil is drawn lying along the x axis about the origin, then turned as a whole. The
    // turn of -45 degrees takes the tip at (-9.2, 0) to about (1.5, 14.5), the lower left, and the
    // eraser to the upper right. The saved state keeps this transform from reaching the caller's
    // next drawing.
    p.save();
    p.translate(8, 8);
    p.rotate(-45);
    const qreal w = 2.3, woodEnd = -4, tip = -9.2, ferrule = 4.8, eraser = 6.3, end = 8.6;
    const QColor ink(70, 50, 10);

    const QPolygonF wood({QPointF(woodEnd, -w), QPointF(tip, 0), QPointF(woodEnd, w)});
    p.setPen(QPen(ink, 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(238, 204, 152));
    p.drawPolygon(wood);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 50, 56));
    // The lead takes 0.36 of the cone's length, so it starts at -9.2 + 5.2 × 0.36 = -7.33. Using
    // the same 0.36 for its half width keeps its corners on the sloping edges of the wood.
    const qreal lead = tip + (woodEnd - tip) * 0.36;
    p.drawPolygon(QPolygonF({QPointF(lead, -w * 0.36), QPointF(tip, 0), QPointF(lead, w * 0.36)}));

    const QColor facets[3] = {QColor(255, 238, 120), QColor(250, 204, 24), QColor(212, 152, 0)};
    for (int i = 0; i < 3; ++i) {
        // Three strips of 2w/3, about 1.53 each, start at -2.3, -0.77 and 0.77 and fill the width
        // exactly, light to dark.
        const qreal top = -w + i * (2 * w / 3);
        p.setBrush(facets[i]);
        p.drawRect(QRectF(woodEnd, top, ferrule - woodEnd, 2 * w / 3));
    }
    QLinearGradient band(0, -w, 0, w);
    band.setColorAt(0, QColor(240, 242, 246));
    band.setColorAt(1, QColor(120, 124, 132));
    p.setBrush(band);
    p.drawRect(QRectF(ferrule, -w, eraser - ferrule, 2 * w));
    p.setBrush(QColor(238, 132, 146));
    p.drawRoundedRect(QRectF(eraser, -w, end - eraser, 2 * w), 1, 1);

    // The outline comes after the fills, which have no pen of their own and would otherwise cover
    // its inner half.
    p.setPen(QPen(ink, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(woodEnd, -w, end - woodEnd, 2 * w));
    p.drawLine(QPointF(ferrule, -w), QPointF(ferrule, w));
    p.drawLine(QPointF(eraser, -w), QPointF(eraser, w));
    p.restore();
}

void paintNoEntry(QPainter& p)
{
    const QPointF centre(8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 6.2, 6.2);

    // A bar that narrows downwards and a dot below it: an exclamation mark.
    p.setBrush(QColor(16, 16, 16));
    p.drawPolygon(QPolygonF({QPointF(7.1, 4), QPointF(8.9, 4), QPointF(8.5, 9.2), QPointF(7.5, 9.2)}));
    p.drawEllipse(QPointF(8, 11.2), 0.95, 0.95);

    p.setBrush(Qt::NoBrush);
    // The red ring covers radii 5.5 to 7.3, so it overlaps the edge of the white disc at 6.2 and
    // leaves no gap. The thin dark rim then sits on its outer edge.
    p.setPen(QPen(QColor(226, 24, 24), 1.8));
    p.drawEllipse(centre, 6.4, 6.4);
    p.setPen(QPen(QColor(110, 0, 0), 0.6));
    p.drawEllipse(centre, 7.3, 7.3);
}

void paintRightArrow(QPainter& p)
{
    const QPolygonF arrow({QPointF(1.5, 5.5), QPointF(8.5, 5.5), QPointF(8.5, 2), QPointF(14.5, 8), QPointF(8.5, 14),
                           QPointF(8.5, 10.5), QPointF(1.5, 10.5)});
    QLinearGradient red(0, 2, 0, 14);
    red.setColorAt(0, QColor(255, 120, 96));
    red.setColorAt(0.5, QColor(222, 28, 16));
    red.setColorAt(1, QColor(150, 0, 0));
    // Mitred joins keep the arrow's corners sharp; the gradient above spans its full height, 2 to
    // 14.
    p.setPen(QPen(QColor(100, 0, 0), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(red);
    p.drawPolygon(arrow);
}

void paintPlay(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(5.5, 3.5), QPointF(12, 8), QPointF(5.5, 12.5)}));
}

void paintCheckMark(QPainter& p)
{
    QPainterPath stroke(QPointF(2.8, 8.4));
    stroke.lineTo(6.3, 11.9);
    stroke.lineTo(13.4, 3.6);
    QPainterPathStroker stroker;
    stroker.setWidth(2.9);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The open line is turned into a closed shape 2.9 wide, because the mark needs both a gradient
    // fill and a darker outline, which a single pen stroke can't give. simplified() removes the
    // crossing edges at the bend, which the outline pen would otherwise draw.
    const QPainterPath mark = stroker.createStroke(stroke).simplified();
    QLinearGradient green(0, 3, 0, 14);
    green.setColorAt(0, QColor(120, 226, 96));
    green.setColorAt(1, QColor(16, 132, 24));
    p.setPen(QPen(QColor(8, 76, 12), 0.8));
    p.setBrush(green);
    p.drawPath(mark);
}
