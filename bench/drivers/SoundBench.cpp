// How long the caller waits when a sound effect is started.
// Usage: bimbula_bench_sound game|bare|player|sink [CALLS]
//   game:   a command of the main window that plays a sound (Game::previewSound through
//           MainWindow::run, which renders after it), with the game's own sound sink
//   bare:   a Qt sound effect restarted on the calling thread, the plain Qt way
//   player: EffectPlayer::play on a sink that only records, names known and unknown
//   sink:   making the game's QtSoundSink, then EffectPlayer::play on it
#include "Timings.h"

#include "engine/SoundEvents.h"
#include "records/DataFolder.h"
#include "sound/EffectNames.h"
#include "sound/EffectPlayer.h"
#include "sound/QtSoundSink.h"
#include "ui/GameWindows.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// Gives the sound thread and the sound server time to play between two calls.
constexpr int PauseMs = 10;

// 0.1 s of a 440 Hz tone, 16-bit mono PCM.
bool writeTone(const QString& path)
{
    constexpr int rate = 22050;
    constexpr int samples = rate / 10;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));
    return out.status() == QDataStream::Ok;
}

int timeBare(int calls)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tone.wav"));
    if (!writeTone(path))
        return 1;
    QSoundEffect effect;
    effect.setSource(QUrl::fromLocalFile(path));
    if (!QTest::qWaitFor(
            [&] { return effect.status() != QSoundEffect::Loading && effect.status() != QSoundEffect::Null; }, 5000)
        || effect.status() != QSoundEffect::Ready) {
        std::fprintf(stderr, "bimbula_bench_sound: the tone did not load (no sound device?)\n");
        return 1;
    }
    Timings timings;
    for (int i = 0; i < calls; ++i) {
        timings.time([&] {
            effect.stop();
            effect.play();
        });
        QTest::qWait(PauseMs);
    }
    timings.report("sound");
    return 0;
}

int timeGame(int calls)
{
    QTemporaryDir data;
    QtSoundSink sink;
    GameWindows windows(sink, DataFolder(data.path()));
    MainWindow& main = windows.main();
    main.editSettings([](Settings& settings) { settings.soundEffects = true; });
    // The effects load on the sound thread; let that finish first.
    QTest::qWait(1500);
    const Sound sounds[] = {Sound::Step,        Sound::Jump,     Sound::HallOfFamePlace, Sound::Skip,
                            Sound::GiftArrival, Sound::GoodGift, Sound::BadGift,         Sound::Click};
    Timings timings;
    for (int i = 0; i < calls; ++i) {
        const Sound sound = sounds[i % std::size(sounds)];
        timings.time([&] { main.run([sound](Game& g) { g.previewSound(sound); }); });
        QTest::qWait(PauseMs);
    }
    timings.report("sound");
    return 0;
}

class RecordingSink : public SoundSink {
public:
    void play(const QString& effectName) override { played << effectName; }
    QStringList played;
};

// Sounds are played from event handlers and timers: a call must cost next to nothing.
int timePlayer(int calls)
{
    RecordingSink sink;
    EffectPlayer effects(sink);
    const QStringList names{QStringLiteral(" fx_step "), QStringLiteral("Fx_Click"), QStringLiteral("fx_nope"),
                            QString()};
    Timings timings;
    for (int i = 0; i < calls; ++i) {
        const QString& name = names[i % names.size()];
        timings.time([&] { effects.play(name); });
    }
    timings.report("player");
    return 0;
}

// The sink is made while the windows are built, and the game then calls it from its thread.
int timeSink(int calls)
{
    Timings start;
    std::unique_ptr<QtSoundSink> made;
    start.time([&] { made = std::make_unique<QtSoundSink>(); });
    start.report("sink_start");
    EffectPlayer effects(*made);
    effects.play(QStringLiteral("fx_step"));  // at once, while the effects may still be loading
    QTest::qWait(100);
    const QStringList& names = effectNames();
    Timings play;
    for (int i = 0; i < calls; ++i) {
        const QString& name = names[i % names.size()];
        play.time([&] { effects.play(name); });
        QTest::qWait(PauseMs);
    }
    play.report("sink_play");
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int calls = argc > 2 ? std::atoi(argv[2]) : 300;
    if (calls < 1) {
        std::fprintf(stderr, "bimbula_bench_sound: CALLS must be at least 1\n");
        return 2;
    }
    if (mode == QLatin1String("game"))
        return timeGame(calls);
    if (mode == QLatin1String("bare"))
        return timeBare(calls);
    if (mode == QLatin1String("player"))
        return timePlayer(calls);
    if (mode == QLatin1String("sink"))
        return timeSink(calls);
    std::fprintf(stderr, "usage: bimbula_bench_sound game|bare|player|sink [CALLS]\n");
    return 2;
}
