/*
 * Paints the wall in layers whose order matters: a dark ground, the cubes, a dark translucent film
 * with grain and vignette, and last the flare, so that the film doesn't dim its light. Each cube
 * is a hexagon split into three rhombic faces, and the hexagons tile the picture without gaps.
 * Tones and grain come from seeded noise, so every run and every scale gives the same wall. Only
 * the grain needs the scale, because it is computed per device pixel.
 */
#include "Wall.h"

#include "Colour.h"
#include "Noise.h"
#include "Picture.h"

#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

namespace {

const QSize kSize(360, 350);
constexpr qreal kEdge = 20;  // side of a cube, and the hexagon's circumradius
constexpr std::uint32_t kSeed = 5;

// Angles run clockwise on screen, as y grows downwards: -90 is the top corner, 90 the bottom one.
QPointF corner(QPointF centre, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(std::cos(a), std::sin(a)) * kEdge;
}

// One face: filled, a dark groove round it and a faint light edge just inside, so the
// cubes look bevelled.
void paintFace(QPainter& p, const QPolygonF& face, const QColor& colour)
{
    // The mean of the first four corners is the middle only for a face with exactly four, which is
    // what paintCube() passes.
    const QPointF middle = (face[0] + face[1] + face[2] + face[3]) / 4;
    QLinearGradient shade(face.boundingRect().topLeft(), face.boundingRect().bottomRight());
    shade.setColorAt(0, colour.lighter(108));
    shade.setColorAt(1, colour.darker(108));
    p.setPen(QPen(QColor(24, 18, 34, 190), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade);
    p.drawPolygon(face);

    QPolygonF inset;
    for (const QPointF& pt : face)
        inset << middle + (pt - middle) * 0.86;
    p.setPen(QPen(QColor(255, 240, 255, 34), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(inset);
}

void paintCube(QPainter& p, QPointF centre, qreal tone)
{
    // Six corners 60 degrees apart. Each face takes the centre and three neighbouring corners, and
    // neighbouring faces share an edge from the centre outwards.
    const QPointF top = corner(centre, -90), upperRight = corner(centre, -30), lowerRight = corner(centre, 30);
    const QPointF bottom = corner(centre, 90), lowerLeft = corner(centre, 150), upperLeft = corner(centre, 210);
    auto shadeOf = [tone](int r, int g, int b) {
        return QColor(qBound(0, int(r * tone), 255), qBound(0, int(g * tone), 255), qBound(0, int(b * tone), 255));
    };
    // The top face is the lightest, the left one darker and the right one darkest; this difference
    // is what makes the flat hexagon read as a cube.
    paintFace(p, QPolygonF({centre, upperLeft, top, upperRight}), shadeOf(124, 112, 140));
    paintFace(p, QPolygonF({centre, bottom, lowerLeft, upperLeft}), shadeOf(92, 82, 108));
    paintFace(p, QPolygonF({centre, upperRight, lowerRight, bottom}), shadeOf(66, 58, 80));
}

void paintCubes(QPainter& p)
{
    // Spacing for hexagons standing on a corner: 20 × √3 = 34.6 across and 30 down, with every
    // other row moved by half a column.
    const qreal columnStep = kEdge * std::sqrt(3.0), rowStep = kEdge * 1.5;
    // Starting at -1 and running one edge length past the size covers the borders with cut-off
    // cubes.
    for (int row = -1; row * rowStep < kSize.height() + kEdge; ++row) {
        for (int column = -1; column * columnStep < kSize.width() + kEdge; ++column) {
            // Tests for != 0 because -1 % 2 is -1 in C++; comparing with 1 would leave row -1
            // unshifted.
            const QPointF centre(column * columnStep + (row % 2 != 0 ? columnStep / 2 : 0), row * rowStep);
            // The hash depends on the cell alone, so each cube keeps its tone between 0.9 and 1.06
            // at any scale.
            const qreal tone = 0.9 + 0.16 * noise::hash(column, row, 0, kSeed);
            paintCube(p, centre, tone);
        }
    }
}

// Mottling and darker corners keep the wall from looking flat.
void paintGrainAndVignette(QPainter& p, qreal scale)
{
    const QPointF middle(kSize.width() / 2.0, kSize.height() / 2.0);
    const QImage grain = shadePixels(kSize, scale, [&](QPointF pt) {
        const float n = noise::fractal(float(pt.x()) / 9, float(pt.y()) / 9, 0, kSeed + 1, 3);
        const QPointF d = (pt - middle);
        // Each axis is measured in half sizes, so this is 0 in the middle, 1 halfway along each
        // side and about 1.41 in the corners.
        const float falloff = float(std::hypot(d.x() / middle.x(), d.y() / middle.y()));
        const float dark = 0.1f + 0.35f * smoothstep(0.6f, 1.45f, falloff);
        // The colour is constant and only its alpha varies: about 0.1 in the middle, up to nearly
        // 0.45 in the corners, give or take 0.09 of grain.
        return QColor::fromRgbF(0.08f, 0.05f, 0.12f, std::clamp(dark + (n - 0.5f) * 0.18f, 0.0f, 1.0f));
    });
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(kSize)), textureBrush(grain, scale));
}

// Blends from inner to edge over the first 80 % of the radius, then fades out. It sets no pen, so
// the caller must have turned the pen off.
void softDisc(QPainter& p, QPointF centre, qreal radius, const QColor& inner, const QColor& edge)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, inner);
    g.setColorAt(0.8, edge);
    g.setColorAt(1, withAlpha(edge, 0));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// A lens flare from a light near the top right, with ghosts along the line through the
// middle of the picture. Added light, so it brightens without hiding the cubes.
void paintLensFlare(QPainter& p)
{
    const QPointF source(292, 54);
    const QPointF middle(180, 170);
    // Keeps the additive mode from leaking into whatever the caller draws next.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setPen(Qt::NoPen);

    QRadialGradient glow(source, 110);
    glow.setColorAt(0, QColor(150, 120, 190, 120));
    glow.setColorAt(0.35, QColor(80, 60, 120, 50));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(glow);
    p.drawEllipse(source, 110, 110);

    for (qreal angle : {0.0, 90.0, 28.0}) {
        p.save();
        p.translate(source);
        p.rotate(angle);
        // Flattens a circle into a streak: radius 150 becomes 5.25 high, radius 70 becomes 1.75.
        // Scaling comes after the rotation, so it acts across the streak's own axis.
        p.scale(1, angle == 0 ? 0.035 : 0.025);
        QRadialGradient streak(QPointF(0, 0), angle == 0 ? 150 : 70);
        streak.setColorAt(0, QColor(230, 215, 255, angle == 0 ? 170 : 110));
        streak.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(streak);
        p.drawEllipse(QPointF(0, 0), angle == 0 ? 150 : 70, angle == 0 ? 150 : 70);
        p.restore();
    }

    QRadialGradient halo(source, 36);
    // Clear up to 0.78 of the radius, so only a thin ring shows, brightest at 0.9 × 36 = 32.4.
    halo.setColorAt(0.78, QColor(0, 0, 0, 0));
    halo.setColorAt(0.9, QColor(120, 110, 190, 70));
    halo.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(halo);
    p.drawEllipse(source, 36, 36);

    softDisc(p, source, 13, QColor(255, 252, 255, 250), QColor(200, 170, 255, 90));

    struct Ghost {
        qreal along, radius;
        QColor colour;
    };
    const Ghost ghosts[] = {{0.55, 5, QColor(150, 210, 255, 60)},
                            {1.25, 13, QColor(200, 130, 200, 34)},
                            {1.6, 8, QColor(140, 220, 170, 40)},
                            {2.1, 24, QColor(120, 110, 210, 30)}};
    for (const Ghost& ghost : ghosts) {
        // 0 is the light itself, 1 the middle, and larger values lie beyond it: 2.1 gives 292 -
        // 112 × 2.1 = 56.8 across and 54 + 116 × 2.1 = 297.6 down.
        const QPointF at = source + (middle - source) * ghost.along;
        // The centre gets half the alpha of the edge, so a ghost looks like a faint disc with a
        // brighter rim.
        softDisc(p, at, ghost.radius, withAlpha(ghost.colour, ghost.colour.alphaF() * 0.5), ghost.colour);
    }
    p.restore();
}

}  // namespace

void paintWall(QPainter& painter, qreal scale)
{
    // The groove colour underneath closes the hairline seams between antialiased faces.
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(kSize)), QColor(40, 32, 52));
    paintCubes(painter);
    paintGrainAndVignette(painter, scale);
    paintLensFlare(painter);
}
