// The sink on a real sound server: a private PulseAudio with a silent output (a null sink),
// whose monitor is recorded and compared with the effects. Skipped where PulseAudio or its
// tools (pactl, parec) are not installed.
#include "sound/EffectModuleLoader.h"
#include "sound/EffectNames.h"
#include "sound/EffectPlayer.h"
#include "sound/QtSoundSink.h"
#include "sound/WaveFile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// The effects' rate; the recording is made at it, so positions compare sample for sample.
constexpr int Rate = 22050;
// A sample louder than this is sound; the server's resampling leaves less than this of silence.
constexpr int Loud = 200;
// What the server may add between a call and its sound, and what its resampling may take
// from either end of a sound.
constexpr qsizetype Latency = Rate * 3 / 10;
constexpr qsizetype Edge = Rate / 100;

using Samples = QList<qint16>;

Samples samplesOf(const QByteArray& pcm)
{
    Samples samples(pcm.size() / 2);
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
    return samples;
}

Samples effect(const QString& name)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray image = file.readAll();  // the wave's samples are its bytes
    const Wave wave = readWave(image);
    return wave.sampleRate == Rate && wave.channels == 1 && wave.bitsPerSample == 16 ? samplesOf(wave.samples)
                                                                                     : Samples();
}

// The first and last loud sample at or after from; {-1, -1} when all is quiet.
std::pair<qsizetype, qsizetype> loudPart(const Samples& s, qsizetype from = 0)
{
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < s.size(); ++i) {
        if (std::abs(int(s[i])) > Loud) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return {first, last};
}

double energy(const Samples& s, qsizetype from = 0)
{
    double sum = 0;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < s.size(); ++i)
        sum += double(s[i]) * s[i];
    return sum;
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The null sink's monitor, as 16-bit mono samples at the effects' rate, from start() on.
class Recorder {
public:
    ~Recorder()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    bool start()
    {
        process_.start(QStringLiteral("parec"),
                       {QStringLiteral("--device=test.monitor"), QStringLiteral("--raw"),
                        QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Rate),
                        QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
        if (!process_.waitForStarted(5000) || !process_.waitForReadyRead(5000))
            return false;
        collect();
        return true;
    }

    // Where the recording is now: the sample that is being recorded as this is called.
    qsizetype position()
    {
        collect();
        return data_.size() / 2;
    }

    Samples stop()
    {
        collect();
        process_.kill();
        process_.waitForFinished(5000);
        return samplesOf(data_);
    }

private:
    void collect()
    {
        while (process_.waitForReadyRead(0))
            ;
        data_ += process_.readAllStandardOutput();
    }

    QProcess process_;
    QByteArray data_;
};

}  // namespace

class TestSoundDevice : public QObject {
    Q_OBJECT

private:
    QTemporaryDir serverDir_;
    QProcess server_;
    int mostStreams_ = 0;

    // The streams open on the server now; the most seen at once is kept.
    int streams()
    {
        const QString list = run(QStringLiteral("pactl"),
                                 {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
        const int open = int(list.split('\n', Qt::SkipEmptyParts).size());
        mostStreams_ = std::max(mostStreams_, open);
        return open;
    }

    // Waits for a sound's stream to open and then to close again.
    bool playedThrough()
    {
        return QTest::qWaitFor([&] { return streams() > 0; }, 5000)
               && QTest::qWaitFor([&] { return streams() == 0; }, 10000);
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"pulseaudio", "pactl", "parec"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(
                    QStringLiteral("%1 is not installed (Debian packages pulseaudio, pulseaudio-utils)").arg(tool)));
        }
        QVERIFY(serverDir_.isValid());
        const QString socket = serverDir_.filePath(QStringLiteral("native"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), serverDir_.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), serverDir_.path());
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"),
                       QStringLiteral("module-null-sink sink_name=test norewinds=1"), QStringLiteral("-L"),
                       QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket)});
        // The game's sink and the tools all talk to this server; the sink loads its audio
        // stack only at its first effect, after this.
        qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
        if (!QTest::qWaitFor([&] { return QFile::exists(socket) || server_.state() == QProcess::NotRunning; }, 10000)
            || !run(QStringLiteral("pactl"), {QStringLiteral("info")}).contains(QStringLiteral("Default Sink: test")))
            QSKIP(qPrintable(QStringLiteral("the sound server did not start: ") + server_.readAll()));
    }

    void cleanupTestCase()
    {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            if (!server_.waitForFinished(5000))
                server_.kill();
        }
    }

    void init()
    {
        // The sink says nothing, with a device as without one.
        QTest::failOnWarning(QRegularExpression(".*"));
        QTRY_COMPARE(streams(), 0);
        mostStreams_ = 0;
    }

    // Every effect is heard from its first loud sample to its last, and then its stream closes
    // and stays closed.
    void playsEachEffectInFull_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : effectNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void playsEachEffectInFull()
    {
        QFETCH(QString, name);
        const Samples source = effect(name);
        QVERIFY(!source.isEmpty());
        const auto [sourceFirst, sourceLast] = loudPart(source);

        Recorder recorder;
        QVERIFY(recorder.start());
        QtSoundSink sink;
        EffectPlayer(sink).play(name);
        QVERIFY(playedThrough());
        QTest::qWait(300);
        QCOMPARE(streams(), 0);
        const Samples heard = recorder.stop();

        const auto [first, last] = loudPart(heard);
        QVERIFY2(first >= 0, "nothing was heard");
        QVERIFY2(last - first >= sourceLast - sourceFirst - Edge,
                 qPrintable(QStringLiteral("heard %1 of %2 samples").arg(last - first).arg(sourceLast - sourceFirst)));
        const double ratio = energy(heard) / energy(source);
        QVERIFY2(ratio > 0.8 && ratio < 1.25, qPrintable(QStringLiteral("energy %1 of the effect's").arg(ratio)));
        QCOMPARE(mostStreams_, 1);
    }

    // A second effect after the first, which loaded the audio stack: after the first ended,
    // or while it plays, when it stops the first at once.
    void playsOneAtATime_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("whileFirstPlays");
        QTest::newRow("the same after it ended") << "FX_STEP"
                                                 << "FX_STEP" << false;
        QTest::newRow("another after the first ended") << "FX_STEP"
                                                       << "FX_SURP" << false;
        QTest::newRow("a short one while a long one plays") << "FX_SURP"
                                                            << "FX_STEP" << true;
        QTest::newRow("a long one while a short one plays") << "FX_WIN"
                                                            << "FX_SURP" << true;
        QTest::newRow("the same again while it plays") << "FX_SURP"
                                                       << "FX_SURP" << true;
    }
    void playsOneAtATime()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, whileFirstPlays);
        const Samples secondSource = effect(second);
        QVERIFY(!secondSource.isEmpty());
        const auto [secondFirst, secondLast] = loudPart(secondSource);

        Recorder recorder;
        QVERIFY(recorder.start());
        QtSoundSink sink;
        EffectPlayer player(sink);
        player.play(first);
        if (whileFirstPlays) {
            QVERIFY(QTest::qWaitFor([&] { return streams() > 0; }, 5000));
            QTest::qWait(300);
        } else {
            QVERIFY(playedThrough());
        }
        const qsizetype secondCall = recorder.position();
        player.play(second);
        QVERIFY(playedThrough());
        QTest::qWait(300);
        const Samples heard = recorder.stop();

        // The second is heard in full, from its call on.
        const auto [from, to] = loudPart(heard, secondCall);
        QVERIFY2(from >= 0, "the second effect was not heard");
        QVERIFY2(from - secondCall < Latency,
                 qPrintable(QStringLiteral("%1 samples after the call").arg(from - secondCall)));
        QVERIFY2(to - from >= secondLast - secondFirst - Edge,
                 qPrintable(QStringLiteral("heard %1 of %2 samples").arg(to - from).arg(secondLast - secondFirst)));
        QVERIFY2(energy(heard, secondCall) > 0.8 * energy(secondSource), "the second effect came out too weak");
        // After the second, nothing: the first does not go on behind it.
        QVERIFY2(to < secondCall + secondLast + Latency,
                 qPrintable(QStringLiteral("sound %1 samples after the call").arg(to - secondCall)));
        // One stream at a time.
        QCOMPARE(mostStreams_, 1);
    }

    // One output plays effect after effect, each to its end, for as long as the game runs.
    void playsManyInARow()
    {
        const QStringList names{"FX_STEP",  "FX_CLICK", "FX_STEP", "FX_JUMP", "FX_STEP",
                                "FX_CLICK", "FX_STEP",  "FX_JUMP", "FX_STEP", "FX_STEP"};
        Recorder recorder;
        QVERIFY(recorder.start());
        QtSoundSink sink;
        EffectPlayer player(sink);
        QList<qsizetype> calls;
        for (const QString& name : names) {
            calls << recorder.position();
            player.play(name);
            QVERIFY2(playedThrough(),
                     qPrintable(QStringLiteral("effect %1 of %2").arg(calls.size()).arg(names.size())));
        }
        QTest::qWait(300);
        calls << recorder.position();
        const Samples heard = recorder.stop();
        for (qsizetype i = 0; i < names.size(); ++i) {
            const Samples source = effect(names[i]);
            const auto [sourceFirst, sourceLast] = loudPart(source);
            const Samples part = heard.mid(calls[i], calls[i + 1] - calls[i]);
            const auto [first, last] = loudPart(part);
            const QByteArray which = QStringLiteral("effect %1, %2").arg(i + 1).arg(names[i]).toUtf8();
            QVERIFY2(first >= 0 && first < Latency, which + " not heard in time");
            QVERIFY2(last - first >= sourceLast - sourceFirst - Edge, which + " cut short");
            QVERIFY2(energy(part) > 0.8 * energy(source), which + " too weak");
        }
        QCOMPARE(mostStreams_, 1);
    }

    void silentWithoutTheModule()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        Recorder recorder;
        QVERIFY(recorder.start());
        QtSoundSink sink(QStringList{empty.path()});
        EffectPlayer player(sink);
        player.play("fx_surp");
        player.play("fx_step");
        QTest::qWait(1000);
        QCOMPARE(streams(), 0);
        QCOMPARE(mostStreams_, 0);
        const Samples heard = recorder.stop();
        QCOMPARE(loudPart(heard).first, qsizetype(-1));
    }
};

QTEST_GUILESS_MAIN(TestSoundDevice)
#include "tst_sound_device.moc"
