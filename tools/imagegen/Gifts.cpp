/*
 * Draws small pictures from vector shapes in fixed logical coordinates, centred near (12, 12.5).
 * paintGift() picks one painter by code, and that painter layers its shapes from back to front, so
 * the order of the drawing calls decides what hides what. Light comes mostly from the upper left,
 * which the gradients and pale edges follow. Painters that rotate or clip restore the painter
 * afterwards, but pen and brush may come back changed.
 */
#include "Gifts.h"

#include "Colour.h"
#include "Fonts.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QColor kInk(40, 24, 12);

// The gradient runs between absolute x positions, so the caller passes the edges of the shape. Its
// brightest stop sits at 0.36, left of the middle, which makes a flat fill look round.
QLinearGradient metal(qreal left, qreal right)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, QColor(78, 84, 92));
    g.setColorAt(0.22, QColor(184, 190, 198));
    g.setColorAt(0.36, QColor(242, 244, 247));
    g.setColorAt(0.62, QColor(140, 146, 154));
    g.setColorAt(1, QColor(62, 66, 72));
    return g;
}

QLinearGradient gold(qreal left, qreal right)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, QColor(150, 100, 16));
    g.setColorAt(0.45, QColor(255, 232, 122));
    g.setColorAt(1, QColor(186, 130, 24));
    return g;
}

// The lower half of an ellipse: the visible edge of a hoop round a cylinder.
QPainterPath hoop(const QRectF& ellipse)
{
    QPainterPath path;
    // Qt counts angles anticlockwise from three o'clock, so starting at 180 and sweeping 180
    // passes through the bottom. Without arcMoveTo, the path would also get a line from the
    // origin.
    path.arcMoveTo(ellipse, 180);
    path.arcTo(ellipse, 180, 180);
    return path;
}

void paintRadiationSign(QPainter& p, QPointF centre, qreal radius)
{
    p.setPen(QPen(kInk, 0.5));
    p.setBrush(QColor(255, 214, 20));
    p.drawEllipse(centre, radius, radius);

    const qreal outer = radius * 0.84, inner = radius * 0.27;
    const QRectF outerBox(centre - QPointF(outer, outer), QSizeF(2 * outer, 2 * outer));
    const QRectF innerBox(centre - QPointF(inner, inner), QSizeF(2 * inner, 2 * inner));
    QPainterPath blades;
    // Blades are 60 degrees wide and 120 apart: the first spans 0 to 60, and the gap runs to 120,
    // where the next begins.
    for (qreal middle : {30.0, 150.0, 270.0}) {
        blades.arcMoveTo(outerBox, middle - 30);
        blades.arcTo(outerBox, middle - 30, 60);
        // The inner arc runs backwards, so arcTo joins it to the end of the outer arc with one
        // straight side and closing the subpath draws the other.
        blades.arcTo(innerBox, middle + 30, -60);
        blades.closeSubpath();
    }
    // The hub is smaller than the blades' inner radius, 0.17 against 0.27, so the shapes in this
    // path do not overlap and cut holes in each other.
    blades.addEllipse(centre, radius * 0.17, radius * 0.17);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 10));
    p.drawPath(blades);
}

void paintBarrel(QPainter& p)
{
    const qreal left = 3.8, right = 20.2, top = 4.5, bottom = 21.5, ry = 2.2;
    const qreal w = right - left;
    QPainterPath body;
    body.moveTo(left, top);
    body.lineTo(left, bottom);
    // This ellipse is centred on the bottom line, so the arc starts exactly where the left side
    // ended and finishes at the foot of the right side.
    body.arcTo(QRectF(left, bottom - ry, w, 2 * ry), 180, 180);
    body.lineTo(right, top);
    body.closeSubpath();
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(metal(left, right));
    p.drawPath(body);

    // The pale copy one unit below the dark line makes the hoop look raised.
    for (qreal y : {8.2, 17.8}) {
        const QRectF ring(left, y - ry, w, 2 * ry);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(50, 54, 60), 1.3));
        p.drawPath(hoop(ring));
        p.setPen(QPen(QColor(255, 255, 255, 150), 0.6));
        p.drawPath(hoop(ring.translated(0, 1)));
    }

    // The lid comes after the body because it has to cover the body's straight top edge. It is
    // centred on that edge and as wide as the barrel.
    const QRectF lid(left, top - ry, w, 2 * ry);
    QLinearGradient lidShade(left, 0, right, 0);
    lidShade.setColorAt(0, QColor(120, 126, 134));
    lidShade.setColorAt(1, QColor(206, 210, 216));
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(lidShade);
    p.drawEllipse(lid);
    p.setPen(QPen(QColor(80, 86, 94), 0.6));
    p.setBrush(QColor(150, 156, 164));
    p.drawEllipse(lid.adjusted(1.5, 0.7, -1.5, -0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 232, 236));
    p.drawEllipse(QPointF(15.6, top - 0.1), 1.4, 0.65);

    // Drawn last, since the sign reaches up to y = 8 and lies across the front of the upper hoop.
    paintRadiationSign(p, QPointF(12, 13.2), 5.2);
}

void paintDisc(QPainter& p, const QString& digit)
{
    const QPointF centre(12, 12.5);
    // The focal point sits up and to the left of the centre, still inside the circle, so the
    // brightest spot moves there while the rim keeps an even distance.
    QRadialGradient face(centre, 10.5, centre + QPointF(-3.5, -4));
    face.setColorAt(0, QColor(246, 252, 255));
    face.setColorAt(0.6, QColor(176, 214, 242));
    face.setColorAt(1, QColor(112, 166, 220));
    p.setPen(QPen(QColor(52, 98, 160), 0.9));
    p.setBrush(face);
    p.drawEllipse(centre, 10.5, 10.5);

    // A raised inner ring: lit above-left, shaded below-right.
    const QRectF ring(centre - QPointF(8.4, 8.4), QSizeF(16.8, 16.8));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 190), 0.8));
    // drawArc takes sixteenths of a degree. From 45 the arc sweeps over the top and the left to
    // 225; the darker one continues from there through the bottom and the right.
    p.drawArc(ring, 45 * 16, 180 * 16);
    p.setPen(QPen(QColor(70, 120, 180, 170), 0.8));
    p.drawArc(ring, 225 * 16, 180 * 16);

    const QPainterPath figure = fonts::centredText(digit, 13, QRectF(centre - QPointF(6, 6.5), QSizeF(12, 13)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // The pale copy is offset down and to the right and drawn first, so the digit looks engraved.
    p.drawPath(figure.translated(0.6, 0.6));
    p.setBrush(QColor(24, 54, 140));
    p.drawPath(figure);
}

void paintCoffeeBean(QPainter& p)
{
    p.save();
    // With the origin at the bean's middle, the shapes below can be symmetric about (0, 0), and
    // the rotation tilts them together.
    p.translate(12, 12.5);
    p.rotate(-35);
    QRadialGradient shade(QPointF(0, 0), 10, QPointF(-2.5, -4));
    shade.setColorAt(0, QColor(196, 128, 70));
    shade.setColorAt(0.5, QColor(128, 72, 32));
    shade.setColorAt(1, QColor(66, 34, 13));
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(shade);
    p.drawEllipse(QPointF(0, 0), 7, 9.8);

    QPainterPath crease(QPointF(0, -8.4));
    // The control points lie on opposite sides, so the crease bends left above the middle and
    // right below it.
    crease.cubicTo(-3.4, -3, 3.4, 3, 0, 8.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(44, 22, 8), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(crease);
    p.setPen(QPen(QColor(220, 160, 105, 160), 0.6, Qt::SolidLine, Qt::RoundCap));
    // A thin light line just right of the crease reads as the lit edge of a groove.
    p.drawPath(crease.translated(1.1, 0));

    QRadialGradient gloss(QPointF(-3, -4.5), 2.6);
    gloss.setColorAt(0, QColor(255, 235, 210, 170));
    gloss.setColorAt(1, QColor(255, 235, 210, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QPointF(-3, -4.5), 2.6, 2.6);
    p.restore();
}

void paintSparkle(QPainter& p, QPointF at, qreal size)
{
    QPainterPath star;
    star.moveTo(at + QPointF(0, -size));
    // Using the centre as control point pulls the sides inwards, which gives four sharp points at
    // the given size.
    star.quadTo(at, at + QPointF(size, 0));
    star.quadTo(at, at + QPointF(0, size));
    star.quadTo(at, at + QPointF(-size, 0));
    star.quadTo(at, at + QPointF(0, -size));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230));
    p.drawPath(star);
}

void paintChest(QPainter& p)
{
    const qreal left = 2.5, right = 21.5, seam = 11.5, bottom = 22;
    QPainterPath lid;
    lid.moveTo(left, seam);
    lid.lineTo(left, 9);
    // The ellipse is centred at y = 9, where the left side ends. The negative sweep goes clockwise
    // over the top, so the lid bulges upwards and comes down at the right edge.
    lid.arcTo(QRectF(left, 4.5, right - left, 9), 180, -180);
    lid.lineTo(right, seam);
    lid.closeSubpath();
    const QPainterPath box = [&] {
        QPainterPath b;
        b.addRect(QRectF(left, seam, right - left, bottom - seam));
        return b;
    }();
    // Uniting lid and box removes the edge they share at the seam, so the later outline follows
    // just the outside.
    const QPainterPath chest = lid.united(box);

    QLinearGradient lidWood(0, 4.5, 0, seam);
    lidWood.setColorAt(0, QColor(178, 100, 44));
    lidWood.setColorAt(1, QColor(118, 60, 24));
    QLinearGradient boxWood(0, seam, 0, bottom);
    boxWood.setColorAt(0, QColor(156, 84, 34));
    boxWood.setColorAt(1, QColor(92, 46, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(lidWood);
    p.drawPath(lid);
    p.setBrush(boxWood);
    p.drawPath(box);
    p.setPen(QPen(QColor(70, 34, 12, 200), 0.6));
    for (qreal y : {15.2, 18.6})
        p.drawLine(QPointF(left, y), QPointF(right, y));

    // Gold fittings: two straps over lid and box, the rim of the lid, the foot.
    p.save();
    // The straps run from y = 3 to 23, beyond both ends of the chest, and the clip trims them to
    // the curved lid and the foot.
    p.setClipPath(chest);
    p.setPen(QPen(QColor(110, 70, 8), 0.5));
    for (qreal x : {5.2, 16.8}) {
        p.setBrush(gold(x, x + 2));
        p.drawRect(QRectF(x, 3, 2, 20));
    }
    QLinearGradient rim(0, seam - 1, 0, seam + 1.2);
    rim.setColorAt(0, QColor(255, 236, 140));
    rim.setColorAt(1, QColor(170, 116, 18));
    p.setBrush(rim);
    p.drawRect(QRectF(left - 1, seam - 1, right - left + 2, 2.2));
    p.setBrush(gold(left, right));
    p.drawRect(QRectF(left - 1, bottom - 1.6, right - left + 2, 2));
    // The clip has to end here: the outline needs its full width, and one sparkle reaches outside
    // the chest.
    p.restore();

    // Painted after the fittings to cover their clipped ends with one clean contour.
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chest);

    p.setPen(QPen(QColor(110, 70, 8), 0.5));
    p.setBrush(gold(10, 14));
    // The lock plate spans y = 10 to 15.2 and so bridges the seam at 11.5. A dot and a narrow bar
    // below it form the keyhole.
    p.drawRoundedRect(QRectF(10, 10, 4, 5.2), 0.8, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(12, 12.1), 0.7, 0.7);
    p.drawRect(QRectF(11.6, 12.1, 0.8, 1.9));

    paintSparkle(p, QPointF(19.5, 4.2), 3);
    paintSparkle(p, QPointF(4.5, 16.5), 1.6);
}

void paintLog(QPainter& p, qreal angle)
{
    p.save();
    p.translate(12, 20.3);
    p.rotate(angle);
    const QRectF log(-8.5, -1.8, 17, 3.6);
    QLinearGradient bark(0, log.top(), 0, log.bottom());
    bark.setColorAt(0, QColor(150, 92, 44));
    bark.setColorAt(1, QColor(78, 44, 18));
    p.setPen(QPen(kInk, 0.7));
    p.setBrush(bark);
    // The corner radius is half the log's height, which makes the ends fully round.
    p.drawRoundedRect(log, 1.8, 1.8);
    p.setBrush(QColor(214, 170, 116));
    p.drawEllipse(QPointF(log.right() - 1.2, 0), 1.1, 1.65);
    p.restore();
}

void paintCampFire(QPainter& p)
{
    QRadialGradient glow(QPointF(12, 15), 11.5);
    glow.setColorAt(0, QColor(255, 176, 60, 150));
    glow.setColorAt(1, QColor(255, 120, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(12, 15), 11.5, 10);

    // The outline starts and ends at the same foot point. Its tips are at (6.8, 12), (12.6, 2.6)
    // and (17.1, 8.6), with notches between them where the curves meet at an angle.
    QPainterPath outer(QPointF(12, 20.5));
    outer.cubicTo(7, 20.5, 5.2, 16, 6.8, 12);
    outer.cubicTo(7.4, 13.6, 8.4, 14.4, 9.2, 14.2);
    outer.cubicTo(8, 10.5, 10, 6.5, 12.6, 2.6);
    outer.cubicTo(13, 7, 16.4, 9, 15.6, 12.8);
    outer.cubicTo(16.6, 11.8, 17, 10.4, 17.1, 8.6);
    outer.cubicTo(19.4, 12.5, 18.8, 20.5, 12, 20.5);
    // The gradient spans exactly the flame's height, red at the highest tip and orange at the
    // foot.
    QLinearGradient heat(0, 2.6, 0, 20.5);
    heat.setColorAt(0, QColor(214, 36, 14));
    heat.setColorAt(0.55, QColor(250, 100, 20));
    heat.setColorAt(1, QColor(255, 160, 40));
    p.setPen(QPen(QColor(150, 30, 8, 200), 0.6));
    p.setBrush(heat);
    p.drawPath(outer);

    // The inner flame shares the foot point but rises just to y = 8.2, so the outer one shows
    // around it as a darker border.
    QPainterPath inner(QPointF(12, 20.5));
    inner.cubicTo(9, 20.5, 8.6, 16.6, 10.1, 14);
    inner.cubicTo(10.6, 15, 11, 15.3, 11.4, 15.1);
    inner.cubicTo(11.1, 12.6, 12, 10.2, 13.1, 8.2);
    inner.cubicTo(13.6, 11.2, 15.6, 13, 15, 16.2);
    inner.cubicTo(15, 18.6, 14.2, 20.5, 12, 20.5);
    QLinearGradient flame(0, 8.2, 0, 20.5);
    flame.setColorAt(0, QColor(255, 214, 50));
    flame.setColorAt(1, QColor(255, 250, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(flame);
    p.drawPath(inner);

    // The crossed logs follow the flames to hide their foot, and the second lies over the first.
    paintLog(p, 17);
    paintLog(p, -17);

    // The sparks have no outline because paintLog() restores the painter, which brings back the
    // NoPen set for the inner flame.
    p.setBrush(QColor(255, 206, 90));
    for (const QPointF& spark : {QPointF(6.8, 6), QPointF(18, 4.6), QPointF(15.4, 2)})
        p.drawEllipse(spark, 0.6, 0.6);
}

void paintCrate(QPainter& p)
{
    const QRectF outer(2.5, 3.5, 19, 19);
    const QRectF inner = outer.adjusted(3, 3, -3, -3);
    const QColor edge(96, 58, 24);

    QLinearGradient boards(outer.topLeft(), outer.bottomRight());
    boards.setColorAt(0, QColor(206, 156, 92));
    boards.setColorAt(1, QColor(160, 110, 58));
    p.setPen(Qt::NoPen);
    p.setBrush(boards);
    p.drawRect(inner);
    p.setPen(QPen(QColor(110, 70, 32), 0.6));
    for (qreal y : {inner.top() + inner.height() / 3, inner.top() + 2 * inner.height() / 3})
        p.drawLine(QPointF(inner.left(), y), QPointF(inner.right(), y));

    QLinearGradient frameWood(outer.topLeft(), outer.bottomRight());
    frameWood.setColorAt(0, QColor(232, 190, 122));
    frameWood.setColorAt(1, QColor(184, 132, 70));
    QPainterPath frame;
    frame.addRect(outer);
    // A path fills by the odd-even rule unless told otherwise, so the second rectangle becomes a
    // hole. The frame is a ring 3 units wide, and the boards stay visible inside it.
    frame.addRect(inner);
    QPainterPath brace;
    // The brace is a six-sided strip: at both ends it runs into a corner of the inner square, with
    // its sides meeting the edges 3 units away. It stays within that square, and the frame drawn
    // next covers the outer half of its border.
    brace.moveTo(inner.left(), inner.bottom() - 3);
    brace.lineTo(inner.right() - 3, inner.top());
    brace.lineTo(inner.right(), inner.top());
    brace.lineTo(inner.right(), inner.top() + 3);
    brace.lineTo(inner.left() + 3, inner.bottom());
    brace.lineTo(inner.left(), inner.bottom());
    brace.closeSubpath();
    p.setPen(QPen(edge, 0.6));
    p.setBrush(frameWood);
    p.drawPath(brace);
    p.drawPath(frame);

    p.setPen(QPen(QColor(150, 100, 50, 160), 0.5));
    // The grain line lies 1.5 units in, the middle of a frame bar 3 units wide.
    for (qreal y : {outer.top() + 1.5, outer.bottom() - 1.5})
        p.drawLine(QPointF(outer.left() + 2, y), QPointF(outer.right() - 2, y));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 26));
    // The same 1.5 in both directions puts a nail at the middle of each corner of the frame.
    for (const QPointF& nail : {outer.topLeft() + QPointF(1.5, 1.5), outer.topRight() + QPointF(-1.5, 1.5),
                                outer.bottomLeft() + QPointF(1.5, -1.5), outer.bottomRight() + QPointF(-1.5, -1.5)})
        p.drawEllipse(nail, 0.65, 0.65);

    // The heavier contour goes last so that it covers the frame's thin outer line.
    p.setPen(QPen(edge.darker(130), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer);
}

}  // namespace

void paintGift(QPainter& painter, int code)
{
    switch (code) {
    case 10:
        paintBarrel(painter);
        break;
    case 11:
        paintDisc(painter, QStringLiteral("3"));
        break;
    case 12:
        paintDisc(painter, QStringLiteral("5"));
        break;
    case 13:
        paintCoffeeBean(painter);
        break;
    case 14:
        paintChest(painter);
        break;
    case 15:
        paintCampFire(painter);
        break;
    // Code 16 arrives here, as does any code without a case, so an unknown gift is drawn as a
    // crate.
    default:
        paintCrate(painter);
        break;
    }
}
