/*
 * Builds lists of pictures as data: each entry holds a name, a logical size and a function that
 * paints it when called with a painter and a scale. Nothing is painted while the lists are built.
 * The lambdas adapt painters with differing parameters to that one signature and fix their
 * arguments, such as a ball's colour or a gift's code.
 */
#include "Catalogue.h"

#include "Balls.h"
#include "Banners.h"
#include "Gifts.h"
#include "Glyphs.h"
#include "Jewels.h"
#include "Wall.h"

namespace {

// The glyph painters take no scale, so the lambda drops it. The name is copied into the string
// here; just the function pointer is kept for later.
Picture glyph(const char* name, void (*paint)(QPainter&))
{
    return Picture{QStringLiteral("glyph_") + QLatin1String(name), {16, 16}, [paint](QPainter& p, qreal) { paint(p); }};
}

// The window icon's ball, as much of it as each size can show.
BallDetail iconDetail(int size)
{
    // The tests run from small to large: 16 and 22 stop here, 24 at the next, and 32 upwards keep
    // the default detail.
    if (size <= 22)
        return {.wobble = 0.25f, .haze = 0, .veinSharpness = 1.4f, .rim = 1.0, .rimAlpha = 1, .rimDarkness = 300};
    if (size <= 24)
        return {.wobble = 0.6f, .haze = 0.5f, .veinSharpness = 2.0f, .rim = 1.0, .rimAlpha = 0.9};
    return {};
}

}  // namespace

QList<Picture> iconTheme()
{
    QList<Picture> pictures;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        pictures << Picture{QStringLiteral("%1x%1/apps/hu.bimbula.Bimbula").arg(size),
                            {size, size},
                            [size](QPainter& p, qreal s) {
            // The margin is one unit in 32, so the ball fills the same share of the icon
            // throughout: 0.5 at size 16, 8 at size 256.
            const qreal margin = size / 32.0;
            paintBall(p, s, QRectF(margin, margin, size - 2 * margin, size - 2 * margin), iconLook(), iconDetail(size));
                            }};
    }
    return pictures;
}

QList<Picture> catalogue()
{
    QList<Picture> pictures;
    for (int colour = 1; colour <= 5; ++colour) {
        // The colour is captured by value because the loop variable is gone by the time the
        // picture is painted.
        pictures << Picture{QStringLiteral("ball%1").arg(colour), {24, 25}, [colour](QPainter& p, qreal s) {
                                paintBall(p, s, QRectF(1, 1.5, 22, 22), ballLook(colour));
                            }};
    }
    // Code 16 has no case in paintGift() and takes its default, the crate.
    for (int code = 10; code <= 16; ++code) {
        pictures << Picture{QStringLiteral("gift%1").arg(code), {24, 25}, [code](QPainter& p, qreal) {
                                paintGift(p, code);
                            }};
    }
    pictures << Picture{QStringLiteral("icon"), {32, 32}, [](QPainter& p, qreal s) {
                            paintBall(p, s, QRectF(1, 1, 30, 30), iconLook());
                        }};
    pictures << Picture{QStringLiteral("banner"), {300, 100}, paintProductBanner};
    pictures << Picture{QStringLiteral("background"), {360, 350}, paintWall};
    pictures << Picture{QStringLiteral("logo"), {120, 40}, paintLogo};
    pictures << Picture{QStringLiteral("settings_banner"), {201, 41}, [](QPainter& p, qreal s) {
                            paintSettingsBanner(p, s, QStringLiteral("Beállítások"));
                        }};
    pictures << Picture{QStringLiteral("settings_banner_en"), {201, 41}, [](QPainter& p, qreal s) {
                            paintSettingsBanner(p, s, QStringLiteral("Settings"));
                        }};
    pictures << glyph("bulb", paintBulb) << glyph("sound", paintLoudspeaker) << glyph("pencil", paintPencil)
             << glyph("exit", paintNoEntry) << glyph("arrow", paintRightArrow) << glyph("play", paintPlay)
             << glyph("ok", paintCheckMark);
    for (int kind = 1; kind <= 5; ++kind) {
        pictures << Picture{QStringLiteral("jewel%1").arg(kind), {17, 17}, [kind](QPainter& p, qreal) {
                                paintJewel(p, kind);
                            }};
    }
    return pictures;
}
