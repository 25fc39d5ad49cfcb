#include "ui/StatusLine.h"

#include <QPaintEvent>
#include <QTest>

namespace {

// Records the region of every paint the line receives.
class PaintSpy : public QObject {
public:
    QList<QRegion> regions;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

}  // namespace

class StatusLineTest : public QObject {
    Q_OBJECT
private slots:
    void repaintsOnlyWhatChanged_data();
    void repaintsOnlyWhatChanged();
};

void StatusLineTest::repaintsOnlyWhatChanged_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("whole");
    QTest::newRow("one second") << "Idő: 00:00:08  ·  Játék: 00:01:08" << "Idő: 00:00:09  ·  Játék: 00:01:09" << false;
    QTest::newRow("longer text") << "Lépések: 99" << "Lépések: 100" << true;
    QTest::newRow("no change") << "Lépések: 99" << "Lépések: 99" << false;
}

void StatusLineTest::repaintsOnlyWhatChanged()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, whole);
    StatusLine line;
    line.resize(595, 19);
    line.setText(before);
    line.show();
    QVERIFY(QTest::qWaitForWindowExposed(&line));
    PaintSpy spy;
    line.installEventFilter(&spy);
    line.setText(after);
    QCOMPARE(line.text(), after);
    QCoreApplication::processEvents();
    if (before == after) {
        QCOMPARE(spy.regions.size(), 0);
        return;
    }
    QCOMPARE(spy.regions.size(), 1);
    const QRect painted = spy.regions[0].boundingRect();
    const int changedWidth = line.fontMetrics().horizontalAdvance(after) - line.fontMetrics().horizontalAdvance(after.left(after.indexOf(u'9')));
    if (whole)
        QVERIFY(painted.width() > line.width() / 2);
    else
        QVERIFY2(spy.regions[0].rectCount() == 2 && painted.width() < changedWidth + 4,
                 qPrintable(QStringLiteral("%1 rects, %2 px").arg(spy.regions[0].rectCount()).arg(painted.width())));
}

QTEST_MAIN(StatusLineTest)
#include "tst_statusline.moc"
