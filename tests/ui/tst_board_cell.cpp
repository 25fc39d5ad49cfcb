// A board cell covers its whole rectangle, so the board need not paint the background
// picture beneath it: what lies under a cell never shows through, in any state, at 1× or 2×.

#include <QPainter>
#include <QtTest>

#include "ui/BoardCell.h"

namespace {

QImage renderOver(BoardCell& cell, qreal scale, QColor beneath)
{
    QImage image(cell.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(beneath);
    cell.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QPixmap ballPicture(qreal scale)
{
    QPixmap picture(QSize(24, 24) * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x20, 0x60, 0xd0, 180));
    painter.drawEllipse(QRectF(2, 2, 20, 20));
    return picture;
}

} // namespace

class TestBoardCell : public QObject {
    Q_OBJECT

private slots:
    void paintsEveryPixel_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<qreal>("scale");
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            const QByteArray at = " at " + QByteArray::number(scale) + "x";
            QTest::newRow("free cell" + at) << false << false << false << scale;
            QTest::newRow("ball" + at) << false << false << true << scale;
            QTest::newRow("selected ball" + at) << true << false << true << scale;
            QTest::newRow("pressed" + at) << false << true << true << scale;
        }
    }

    void paintsEveryPixel()
    {
        QFETCH(bool, checked);
        QFETCH(bool, down);
        QFETCH(bool, withPicture);
        QFETCH(qreal, scale);
        BoardCell cell(Cell{3, 4});
        cell.resize(36, 32);
        cell.setIconSize(QSize(24, 24));
        if (withPicture)
            cell.setIcon(QIcon(ballPicture(scale)));
        cell.setChecked(checked);
        cell.setDown(down);

        QVERIFY(cell.testAttribute(Qt::WA_OpaquePaintEvent));
        const QImage overRed = renderOver(cell, scale, Qt::red);
        const QImage overBlue = renderOver(cell, scale, Qt::blue);
        for (int y = 0; y < overRed.height(); ++y)
            for (int x = 0; x < overRed.width(); ++x)
                if (overRed.pixel(x, y) != overBlue.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 shows what lies beneath").arg(x).arg(y)));
    }
};

QTEST_MAIN(TestBoardCell)
#include "tst_board_cell.moc"
