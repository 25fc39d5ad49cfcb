// A board cell covers its whole rectangle, so the board need not paint the background
// picture beneath it: what lies under a cell never shows through, in any state, at 1× or 2×.
// Its faces are drawn once and shared; whatever a cell went through before, it shows the face
// its state calls for, drawn as that look is drawn.

#include <QPainter>
#include <QtTest>

#include "ui/BoardCell.h"

Q_DECLARE_METATYPE(CellLook)

namespace {

const QSize CellSize(36, 32);
const QSize PictureSize(24, 25);

QImage renderOver(BoardCell& cell, qreal scale, QColor beneath)
{
    QImage image(cell.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(beneath);
    cell.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QIcon ballPicture(qreal scale)
{
    QPixmap picture(PictureSize * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x20, 0x60, 0xd0, 180));
    painter.drawEllipse(QRectF(2, 2, 20, 21));
    return QIcon(picture);
}

// A cell in the state of the look.
void putInto(BoardCell& cell, CellLook look)
{
    cell.setChecked(look == CellLook::Selected);
    cell.setDown(look == CellLook::Pressed);
    cell.setAttribute(Qt::WA_UnderMouse, look == CellLook::Hovered);
}

QImage drawnDirectly(CellLook look, const QIcon& picture, qreal scale)
{
    QImage image(CellSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    drawCellFace(painter, CellSize, look, picture, PictureSize);
    return image;
}

}  // namespace

class TestBoardCell : public QObject {
    Q_OBJECT

private slots:
    void paintsEveryPixel_data()
    {
        QTest::addColumn<CellLook>("look");
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<qreal>("scale");
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            const QByteArray at = " at " + QByteArray::number(scale) + "x";
            QTest::newRow("free cell" + at) << CellLook::Plain << false << scale;
            QTest::newRow("ball" + at) << CellLook::Plain << true << scale;
            QTest::newRow("selected ball" + at) << CellLook::Selected << true << scale;
            QTest::newRow("pressed" + at) << CellLook::Pressed << true << scale;
        }
    }

    void paintsEveryPixel()
    {
        QFETCH(CellLook, look);
        QFETCH(bool, withPicture);
        QFETCH(qreal, scale);
        BoardCell cell(Cell{3, 4});
        cell.resize(CellSize);
        cell.setIconSize(PictureSize);
        if (withPicture)
            cell.setIcon(ballPicture(scale));
        putInto(cell, look);

        QVERIFY(cell.testAttribute(Qt::WA_OpaquePaintEvent));
        const QImage overRed = renderOver(cell, scale, Qt::red);
        const QImage overBlue = renderOver(cell, scale, Qt::blue);
        for (int y = 0; y < overRed.height(); ++y)
            for (int x = 0; x < overRed.width(); ++x)
                if (overRed.pixel(x, y) != overBlue.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 shows what lies beneath").arg(x).arg(y)));
    }

    // One cell walks through every look, with and without a picture, at each scale, so a face
    // made for one state and shown for another would be caught.
    void showsTheFaceOfItsState()
    {
        const CellLook looks[] = {CellLook::Plain, CellLook::Hovered, CellLook::Pressed, CellLook::Selected,
                                  CellLook::Hovered, CellLook::Plain};
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            const QIcon ball = ballPicture(scale);
            for (const QIcon& picture : {QIcon(), ball}) {
                BoardCell cell(Cell{5, 6});
                cell.resize(CellSize);
                cell.setIconSize(PictureSize);
                cell.setIcon(picture);
                for (const CellLook look : looks) {
                    putInto(cell, look);
                    const QString what = QStringLiteral("look %1, %2 picture, at %3x")
                                             .arg(int(look))
                                             .arg(picture.isNull() ? "no" : "a")
                                             .arg(scale);
                    QVERIFY2(cell.look() == look, qPrintable(what));
                    QVERIFY2(renderOver(cell, scale, Qt::red) == drawnDirectly(look, picture, scale), qPrintable(what));
                }
            }
        }
    }

    void disabledCellDoesNotLift()
    {
        BoardCell cell(Cell{1, 1});
        cell.setAttribute(Qt::WA_UnderMouse);
        QCOMPARE(cell.look(), CellLook::Hovered);
        cell.setEnabled(false);
        QCOMPARE(cell.look(), CellLook::Plain);
    }
};

QTEST_MAIN(TestBoardCell)
#include "tst_board_cell.moc"
