// The board paints its cells' faces in one go. It covers every pixel, so nothing beneath it
// is drawn first: a cell in any state, a hole (the floor) and the strip beyond the last cells
// never show what lies under the board. Each tile is drawn once and shared; whatever a cell
// went through before, the board shows the face its state calls for, drawn as that look is
// drawn. Run at 1×, 1.5× and 2× (QT_SCALE_FACTOR), the scale the board is shown at.

#include <QPainter>
#include <QtTest>

#include "ui/BoardCell.h"
#include "ui/BoardSurface.h"

#include <array>

Q_DECLARE_METATYPE(CellLook)

namespace {

const QSize CellSize(36, 32);
const QSize PictureSize(24, 25);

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
    drawCellTile(painter, CellSize, look);
    drawCellPicture(painter, QRect(QPoint(), CellSize), look, picture, PictureSize);
    return image;
}

// Two rows of two cells, the last one a hole, with a strip to spare on the right.
struct SmallBoard {
    QWidget board;
    std::array<BoardCell*, 4> cells{};

    SmallBoard()
    {
        board.resize(2 * CellSize.width() + 1, 2 * CellSize.height());
        QPalette floor = board.palette();
        floor.setColor(QPalette::Window, QColor(0x2a, 0x28, 0x36));
        board.setPalette(floor);
        new BoardSurface(&board);
        for (int i = 0; i < 4; ++i) {
            cells[i] = new BoardCell(Cell{i % 2 + 1, i / 2 + 1}, &board);
            cells[i]->setGeometry(QRect(QPoint(i % 2 * CellSize.width(), i / 2 * CellSize.height()), CellSize));
            cells[i]->setIconSize(PictureSize);
        }
        cells[3]->hide();
    }

    QImage render(qreal scale, QColor beneath)
    {
        QImage image(board.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(beneath);
        board.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
};

}  // namespace

class TestBoardCell : public QObject {
    Q_OBJECT

private slots:
    void boardPaintsEveryPixel_data()
    {
        QTest::addColumn<CellLook>("look");
        QTest::newRow("plain") << CellLook::Plain;
        QTest::newRow("hovered") << CellLook::Hovered;
        QTest::newRow("selected") << CellLook::Selected;
        QTest::newRow("pressed") << CellLook::Pressed;
    }

    void boardPaintsEveryPixel()
    {
        QFETCH(CellLook, look);
        SmallBoard small;
        const qreal scale = small.board.devicePixelRatioF();
        small.cells[0]->setIcon(ballPicture(scale));
        putInto(*small.cells[0], look);
        putInto(*small.cells[1], look);

        QVERIFY(small.board.testAttribute(Qt::WA_OpaquePaintEvent));
        const QImage overRed = small.render(scale, Qt::red);
        const QImage overBlue = small.render(scale, Qt::blue);
        for (int y = 0; y < overRed.height(); ++y)
            for (int x = 0; x < overRed.width(); ++x)
                if (overRed.pixel(x, y) != overBlue.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 shows what lies beneath").arg(x).arg(y)));
        // The hole shows the floor.
        const QPoint inHole = small.cells[3]->geometry().center() * scale;
        QCOMPARE(QColor(overRed.pixel(inHole)), QColor(0x2a, 0x28, 0x36));
    }

    // One cell walks through every look, with and without a picture, at each scale, so a face
    // made for one state and shown for another would be caught.
    void showsTheFaceOfItsState()
    {
        const CellLook looks[] = {CellLook::Plain,    CellLook::Hovered, CellLook::Pressed,
                                  CellLook::Selected, CellLook::Hovered, CellLook::Plain};
        const qreal scale = qApp->devicePixelRatio();
        const QIcon ball = ballPicture(scale);
        for (const QIcon& picture : {QIcon(), ball}) {
            SmallBoard small;
            BoardCell& cell = *small.cells[1];
            cell.setIcon(picture);
            for (const CellLook look : looks) {
                putInto(cell, look);
                const QString what =
                    QStringLiteral("look %1, %2 picture").arg(int(look)).arg(picture.isNull() ? "no" : "a");
                QVERIFY2(cell.look() == look, qPrintable(what));
                const QImage shown = small.render(scale, Qt::red).copy(QRect(cell.pos() * scale, CellSize * scale));
                QImage expected = drawnDirectly(look, picture, scale);
                expected.setDevicePixelRatio(1);
                QVERIFY2(shown == expected, qPrintable(what));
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
