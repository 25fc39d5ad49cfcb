// The real Qt Multimedia sink, on whatever audio the machine has (in CI: none).
// How fast it starts and takes a call is measured in bench/ (mode sink).
#include "sound/EffectNames.h"
#include "sound/EffectPlayer.h"
#include "sound/QtSoundSink.h"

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

    void startsAndStopsQuietly()
    {
        QElapsedTimer clock;
        clock.start();
        {
            QtSoundSink sink;
        }                                     // going away waits for the loading it started
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    }

    void playsWithoutHanging()
    {
        QElapsedTimer clock;
        clock.start();
        {
            QtSoundSink sink;
            EffectPlayer player(sink);
            player.play("fx_step");           // at once, while the effects may still be loading
            QTest::qWait(100);
            const QStringList& names = effectNames();
            for (int i = 0; i < 200; ++i)
                player.play(names[i % names.size()]);
            player.play("fx_win");
            player.play("fx_win");            // a repeat starts over
            QTest::qWait(50);
        }                                     // and going away waits for nothing that hangs
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestQtSoundSink)
#include "tst_qt_sound_sink.moc"
