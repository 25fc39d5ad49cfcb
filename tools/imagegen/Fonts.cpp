/*
 * Converts text to a path at one large design size, scales it to the wanted capital height and
 * then centres it. The font family is looked up once and reused by later calls.
 */
#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTransform>
#include <cstdio>
#include <cstdlib>

namespace fonts {

namespace {

QString boldSansFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& wanted : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
            if (installed.contains(wanted))
                return wanted;
        }
        std::fputs("imagegen: neither Liberation Sans nor DejaVu Sans is installed\n", stderr);
        std::exit(1);
    }();
    return family;
}

// Outlines are taken at a large size and scaled down, so fractional sizes need no
// hinting and look the same at every scale.
constexpr int kDesignSize = 200;

QFont designFont()
{
    QFont font(boldSansFamily());
    font.setPixelSize(kDesignSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

}  // namespace

QPainterPath centredText(const QString& text, qreal capHeight, const QRectF& box)
{
    const QFont font = designFont();
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Scaling goes by measured capital height, not font size: if capitals measured 140 at the
    // design size, a request for 28 would shrink the path to 0.2.
    const qreal shrink = capHeight / QFontMetricsF(font).capHeight();
    path = QTransform::fromScale(shrink, shrink).map(path);
    // The box is measured after scaling, because the move is in final units.
    const QRectF bounds = path.boundingRect();
    path.translate(box.center() - bounds.center());
    return path;
}

}  // namespace fonts
