#include "ui/SpeedButton.h"

#include "ui/FocusMarkStyle.h"
#include "ui/Tile.h"

#include <QPainter>
#include <QStyle>

namespace {

constexpr int Padding = 4;
constexpr int Gap = 4;

}  // namespace

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    setAttribute(Qt::WA_Hover);
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool sunk = isChecked() || isDown();
    drawTile(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), ButtonTile, sunk, underMouse() && isEnabled());

    // The picture and the caption side by side, pushed down and right a pixel when sunk.
    QRect content = rect().adjusted(Padding, 0, -Padding, 0);
    if (sunk)
        content.translate(1, 1);
    const QSize picture = iconSize();
    const QRect pictureRect(content.left(), content.top() + (content.height() - picture.height()) / 2, picture.width(),
                            picture.height());
    icon().paint(&p, pictureRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const QRect textRect = content.adjusted(picture.width() + Gap, 0, 0, 0);
    style()->drawItemText(&p, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                          text(), QPalette::ButtonText);

    // The keyboard's focus: the focus mark over the bevel, as on every button, which leaves the
    // picture and the caption whole; plain on the sunk face too.
    if (hasFocus())
        drawFocusMark(p, rect());
}
