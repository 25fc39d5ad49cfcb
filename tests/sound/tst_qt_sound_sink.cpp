// The real Qt Multimedia sink, on whatever audio the machine has (in CI: none).
// How fast it starts and takes a call is measured in bench/ (mode sink).
#include "sound/EffectModuleLoader.h"
#include "sound/EffectNames.h"
#include "sound/EffectPlayer.h"
#include "sound/QtSoundSink.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Whether a file whose name ends so is mapped into this process.
bool mapped(const QString& fileName)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray suffix = '/' + fileName.toUtf8();
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.endsWith(suffix))
            return true;
    }
    return false;
}

}  // namespace

class TestQtSoundSink : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Silence without a device means silence on stderr too.
        QTest::failOnWarning(QRegularExpression(".*"));
    }

    // First, while nothing in this process has asked for a sound yet.
    void loadsTheAudioStackOnTheFirstEffect()
    {
        const QString multimedia = QStringLiteral("libQt6Multimedia.so.%1").arg(QT_VERSION_STR);
        QVERIFY(!mapped(EffectModuleLoader::fileName()));
        QVERIFY(!mapped(multimedia));
        {
            QtSoundSink idle;
        }  // going away, it finishes whatever it had started
        QVERIFY(!mapped(EffectModuleLoader::fileName()));
        QVERIFY(!mapped(multimedia));
        QtSoundSink sink;
        EffectPlayer(sink).play("fx_step");
        // The loader maps the module before what it links: wait for both.
        QTRY_VERIFY_WITH_TIMEOUT(mapped(EffectModuleLoader::fileName()) && mapped(multimedia), 5000);
    }

    // Without the module, or with a file of its name that is not it, the sink is silent.
    void playsWithoutTheModule_data()
    {
        QTest::addColumn<QByteArray>("content");  // of the file put in the module's place
        QTest::newRow("no module") << QByteArray();
        QTest::newRow("not a library") << QByteArray("not a library\n");
        QTest::newRow("an empty file") << QByteArray("");
    }
    void playsWithoutTheModule()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (!content.isNull()) {
            QFile file(folder.filePath(EffectModuleLoader::fileName()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QtSoundSink sink(QStringList{folder.path()});
        EffectPlayer player(sink);
        for (const QString& name : effectNames())
            player.play(name);
        player.play("fx_win");
    }  // the sink's going away waits for every effect asked for

    void startsAndStopsQuietly()
    {
        QElapsedTimer clock;
        clock.start();
        {
            QtSoundSink sink;
        }  // going away waits for the loading it started
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    }

    void playsWithoutHanging()
    {
        QElapsedTimer clock;
        clock.start();
        {
            QtSoundSink sink;
            EffectPlayer player(sink);
            player.play("fx_step");  // at once: the rest wait for the module it loads
            const QStringList& names = effectNames();
            for (int i = 0; i < 200; ++i)
                player.play(names[i % names.size()]);
            player.play("fx_win");
            player.play("fx_win");  // a repeat starts over
        }                           // and going away waits for nothing that hangs
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestQtSoundSink)
#include "tst_qt_sound_sink.moc"
