/*
 * Checks that changing the text of a StatusLine repaints only the stretch that differs. Each data
 * row gives a text before and after, plus the tail of the new text that may be redrawn. The line
 * is shown with the first text, then an event filter collects paint regions while the second is
 * set, and their position and width are compared with font metrics.
 */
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
        // Returning false passes the event on, so the line still paints itself.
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
    QTest::addColumn<QString>("changed");  // from the first changed number to the last
    QTest::newRow("one second") << "Idő: 00:00:08  ·  Játék: 00:01:08"
                                << "Idő: 00:00:09  ·  Játék: 00:01:09"
                                << "09  ·  Játék: 00:01:09";
    QTest::newRow("longer number") << "Lépések: 99  ·  Lyukak: 3"
                                   << "Lépések: 100  ·  Lyukak: 3"
                                   << "100  ·  Lyukak: 3";
    // An empty third column means that no paint at all is expected.
    QTest::newRow("no change") << "Lépések: 99"
                               << "Lépések: 99"
                               << "";
}

void StatusLineTest::repaintsOnlyWhatChanged()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, changed);
    StatusLine line;
    line.resize(595, 19);
    line.setText(before);
    line.show();
    QVERIFY(QTest::qWaitForWindowExposed(&line));
    PaintSpy spy;
    // Installed only once the window is exposed, to keep the paints from showing it out of the
    // list.
    line.installEventFilter(&spy);
    line.setText(after);
    QCOMPARE(line.text(), after);
    QCoreApplication::processEvents();
    if (changed.isEmpty()) {
        QCOMPARE(spy.regions.size(), 0);
        return;
    }
    QCOMPARE(spy.regions.size(), 1);
    const QRect painted = spy.regions[0].boundingRect();
    const QFontMetrics metrics = line.fontMetrics();
    // The changed part is the tail of the new text, so cutting it off "Lépések: 100  ·  Lyukak: 3"
    // leaves "Lépések: ", whose width is the leftmost x allowed.
    const int firstChanged = metrics.horizontalAdvance(after.left(after.size() - changed.size()));
    QVERIFY2(painted.left() >= firstChanged, qPrintable(QStringLiteral("starts at %1").arg(painted.left())));
    QVERIFY2(painted.width() <= metrics.horizontalAdvance(changed) + 8,
             qPrintable(QStringLiteral("%1 px from %2, changed part %3 px")
                            .arg(painted.width())
                            .arg(painted.left())
                            .arg(metrics.horizontalAdvance(changed))));
}

QTEST_MAIN(StatusLineTest)
#include "tst_statusline.moc"
