// The splash window's progress bar: how far it is filled at each step, at 1× and 2×.

#include <QtTest>

#include "ui/SplashBar.h"

namespace {

int distance(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// The bar's columns, in logical pixels, whose middle pixel is nearer the highlight than the base.
int filledColumns(SplashBar& bar, qreal scale)
{
    QImage image(bar.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    bar.render(&image);
    const QColor highlight = bar.palette().highlight().color();
    const QColor base = bar.palette().base().color();
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, image.height() / 2);
        if (distance(pixel, highlight) < distance(pixel, base))
            ++columns;
    }
    return qRound(columns / scale);
}

}  // namespace

class TestSplashBar : public QObject {
    Q_OBJECT

private slots:
    void fillFollowsTheSteps_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<qreal>("scale");
        for (const qreal scale : {1.0, 2.0}) {
            const QByteArray at = scale == 1.0 ? " at 1x" : " at 2x";
            QTest::newRow("empty" + at) << 0 << scale;
            QTest::newRow("one step" + at) << 1 << scale;
            QTest::newRow("half" + at) << 4 << scale;
            QTest::newRow("full" + at) << 8 << scale;
        }
    }

    // The fill reaches value/8 of the width, at either scale.
    void fillFollowsTheSteps()
    {
        QFETCH(int, value);
        QFETCH(qreal, scale);
        SplashBar bar;
        bar.setRange(0, 8);
        bar.setTextVisible(false);
        bar.resize(304, 12);
        bar.setValue(value);
        const int expected = 304 * value / 8;
        QVERIFY2(qAbs(filledColumns(bar, scale) - expected) <= 2,
                 qPrintable(
                     QStringLiteral("%1 columns filled, %2 expected").arg(filledColumns(bar, scale)).arg(expected)));
    }
};

QTEST_MAIN(TestSplashBar)
#include "tst_splash_bar.moc"
