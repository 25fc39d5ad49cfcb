/*
 * Composes three fixed-size pictures in logical coordinates: a background first, then lettering
 * over it. Text becomes an outline through fonts::centredText(), and the outline's bounding box
 * sets the span of the letters' colour gradient before paintChiselled() draws them. Two of the
 * pictures share the blue style and differ in its bevel; the logo builds a violet style of its
 * own.
 */
#include "Banners.h"

#include "Chisel.h"
#include "Fonts.h"
#include "Sky.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace {

// Blue letters, lighter at the top of the line than at its foot.
ChiselStyle blueLettering(const QRectF& bounds, qreal bevel)
{
    ChiselStyle style;
    const Rgb top = Rgb::of(QColor(112, 170, 255));
    const Rgb foot = Rgb::of(QColor(18, 62, 186));
    // The function is called after this one has returned, so it must hold copies of bounds and
    // both colours. The clamp keeps points above or below the letters at the end colours.
    style.face = [=](QPointF p) {
        return mix(top, foot, float(std::clamp((p.y() - bounds.top()) / bounds.height(), 0.0, 1.0)));
    };
    style.bevel = bevel;
    style.outline = QColor(8, 26, 86);
    // The other measures follow the bevel, so one number resizes the style: a bevel of 3.4 gives
    // an outline of 1.36 and a shadow offset of 2.04 by 2.55.
    style.outlineWidth = bevel * 0.4;
    style.shadow = QColor(0, 20, 70, 150);
    style.shadowOffset = QPointF(bevel * 0.6, bevel * 0.75);
    style.shadowBlur = bevel * 0.6;
    return style;
}

}  // namespace

void paintProductBanner(QPainter& p, qreal scale)
{
    const QSize size(300, 100);
    paintSky(p, scale, size, 7);

    // The About box shows only the top-left 289 × 65, so the name stays inside it.
    const QPainterPath name = fonts::centredText(QStringLiteral("BIMBULA"), 40, QRectF(0, 4, 289, 58));
    paintChiselled(p, scale, size, name, blueLettering(name.boundingRect(), 3.4));

    const QPainterPath maker = fonts::centredText(QStringLiteral("Bimbula Team \u00B7 2026"), 8.5,
                                                  QRectF(0, 78, 300, 16));
    // The pale stroke goes first and the dark fill covers its inner half, which leaves a halo
    // about 1.1 wide around the small letters.
    p.setPen(QPen(QColor(255, 255, 255, 170), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(maker);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(26, 46, 110));
    p.drawPath(maker);
}

void paintLogo(QPainter& p, qreal scale)
{
    const QSize size(120, 40);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    QLinearGradient night(0, 0, 0, 40);
    night.setColorAt(0, QColor(22, 36, 100));
    night.setColorAt(1, QColor(6, 12, 46));
    p.fillRect(area, night);
    QRadialGradient aura(area.center(), 48);
    aura.setColorAt(0, QColor(110, 70, 200, 110));
    aura.setColorAt(1, QColor(110, 70, 200, 0));
    p.fillRect(area, aura);

    const QPainterPath letters = fonts::centredText(QStringLiteral("B-3"), 28, area);
    ChiselStyle style;
    const QRectF bounds = letters.boundingRect();
    const Rgb top = Rgb::of(QColor(214, 168, 255));
    const Rgb foot = Rgb::of(QColor(118, 52, 206));
    style.face = [=](QPointF pt) {
        return mix(top, foot, float(std::clamp((pt.y() - bounds.top()) / bounds.height(), 0.0, 1.0)));
    };
    style.bevel = 2.4;
    style.outline = QColor(24, 6, 56);
    style.outlineWidth = 1;
    style.shadow = QColor(0, 0, 0, 170);
    style.shadowOffset = QPointF(1.5, 1.8);
    style.shadowBlur = 1.5;
    paintChiselled(p, scale, size, letters, style);
}

void paintSettingsBanner(QPainter& p, qreal scale, const QString& caption)
{
    const QSize size(201, 41);
    paintSky(p, scale, size, 9);
    const QPainterPath title = fonts::centredText(caption, 22, QRectF(0, 0, 201, 41));
    paintChiselled(p, scale, size, title, blueLettering(title.boundingRect(), 2.1));
}
