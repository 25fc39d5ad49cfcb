// The real Qt Multimedia sink, on whatever audio the machine has (in CI: none).
#include "sound/FxNames.h"
#include "sound/FxPlayer.h"
#include "sound/QtSoundSink.h"

#include "MedianCallTime.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

class TestQtSoundSink : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Silence without a device means silence on stderr too.
        QTest::failOnWarning(QRegularExpression(".*"));
    }

    void startsWithoutDelay()
    {
        QElapsedTimer clock;
        clock.start();
        QtSoundSink sink;
        QVERIFY2(clock.elapsed() < 50, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    }

    void playsWithoutHanging()
    {
        QElapsedTimer clock;
        clock.start();
        {
            QtSoundSink sink;
            FxPlayer player(sink);
            player.play("fx_step");           // at once, while the effects may still be loading
            QTest::qWait(100);
            const QStringList& names = fxNames();
            const double us = medianCallMicroseconds(200, [&](int i) { player.play(names[i % names.size()]); });
            QVERIFY2(us < 100, qPrintable(QStringLiteral("%1 us per call").arg(us)));
            player.play("fx_win");
            player.play("fx_win");            // a repeat starts over
            QTest::qWait(50);
        }                                     // and going away waits for nothing that hangs
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestQtSoundSink)
#include "tst_qt_sound_sink.moc"
