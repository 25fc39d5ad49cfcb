// The percentage gauge: the value it keeps, when it repaints, what it draws.

#include <QtTest>

#include "ui/Gauge.h"

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

int distance(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// Pixels in the columns [from, to) of the middle rows that are nearer to
// `colour` than to `other`.
int pixelsNearer(const QImage& image, int from, int to, QColor colour, QColor other)
{
    int count = 0;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = from; x < to; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (distance(pixel, colour) < distance(pixel, other))
                ++count;
        }
    return count;
}

}  // namespace

class TestGauge : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void keepsItsValueClipped_data();
    void keepsItsValueClipped();

    void repaintsOnlyOnRealChange_data();
    void repaintsOnlyOnRealChange();

    void drawsBarAndSplitPercentage();
};

void TestGauge::initTestCase()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
}

void TestGauge::keepsItsValueClipped_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("kept");
    QTest::newRow("below the range") << -5 << 0;
    QTest::newRow("lowest") << 0 << 0;
    QTest::newRow("inside") << 57 << 57;
    QTest::newRow("highest") << 100 << 100;
    QTest::newRow("above the range") << 250 << 100;
}

void TestGauge::keepsItsValueClipped()
{
    QFETCH(int, value);
    QFETCH(int, kept);
    Gauge gauge;
    gauge.setProgress(42);
    gauge.setProgress(value);
    QCOMPARE(gauge.progress(), kept);
}

void TestGauge::repaintsOnlyOnRealChange_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("repaints");
    // The gauge starts at 100, black on white.
    QTest::newRow("same value") << QByteArray("progress") << QVariant(100) << false;
    QTest::newRow("value clipped to the same") << QByteArray("progress") << QVariant(250) << false;
    QTest::newRow("new value") << QByteArray("progress") << QVariant(99) << true;
    QTest::newRow("same bar colour") << QByteArray("barColour") << QVariant(QColor(Qt::black)) << false;
    QTest::newRow("new bar colour") << QByteArray("barColour") << QVariant(QColor(Qt::red)) << true;
    QTest::newRow("same background") << QByteArray("backColour") << QVariant(QColor(Qt::white)) << false;
    QTest::newRow("new background") << QByteArray("backColour") << QVariant(QColor(128, 0, 0)) << true;
}

// A window repaints every widget of it that asked for a repaint at once, so once a marker
// beside the gauge has repainted, so has a gauge that asked.
void TestGauge::repaintsOnlyOnRealChange()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, repaints);

    QWidget window;
    auto* gauge = new Gauge(&window);
    gauge->resize(209, 17);
    gauge->setProgress(100);
    auto* marker = new QWidget(&window);
    marker->setGeometry(0, 20, 10, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    PaintCounter gaugePaints, markerPaints;
    gauge->installEventFilter(&gaugePaints);
    marker->installEventFilter(&markerPaints);
    const auto paintPending = [&] {
        markerPaints.paints = 0;
        marker->update();
        return QTest::qWaitFor([&] { return markerPaints.paints > 0; });
    };
    QVERIFY(paintPending());
    gaugePaints.paints = 0;
    QVERIFY(gauge->setProperty(property.constData(), value));
    QVERIFY(paintPending());
    QCOMPARE(gaugePaints.paints > 0, repaints);
}

void TestGauge::drawsBarAndSplitPercentage()
{
    const QColor bar(255, 0, 0);
    const QColor background(0, 0, 255);
    Gauge gauge;
    gauge.resize(102, 17);
    gauge.setBarColour(bar);
    gauge.setBackColour(background);
    gauge.setProgress(50);
    const QImage image = gauge.grab().toImage();

    // The first row inside the border lies above the text.
    const int top = 1;
    QVERIFY(distance(image.pixelColor(0, 0), bar) > 200 && distance(image.pixelColor(0, 0), background) > 200);
    QCOMPARE(image.pixelColor(1, top), bar);
    QCOMPARE(image.pixelColor(50, top), bar);
    QCOMPARE(image.pixelColor(51, top), background);
    QCOMPARE(image.pixelColor(100, top), background);
    // "50%" straddles the end of the bar: its left part is drawn in the
    // background colour over the bar, its right part in the bar colour.
    QVERIFY(pixelsNearer(image, 36, 51, background, bar) > 0);
    QVERIFY(pixelsNearer(image, 51, 66, bar, background) > 0);
}

QTEST_MAIN(TestGauge)
#include "tst_gauge.moc"
