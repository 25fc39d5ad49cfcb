// How long the caller waits when a sound effect is started.
// Usage: bimbula_bench_sound game|bare [CALLS]
//   game: the main window's PlayFx with the game's own sound sink
//   bare: a Qt sound effect restarted on the calling thread, the plain Qt way
#include "Timings.h"

#include "sound/FxNames.h"
#include "sound/QtSoundSink.h"
#include "ui/WindowSet.h"
#include "ui/uMain.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdlib>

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

int bare(int calls)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tone.wav"));
    if (!writeTone(path))
        return 1;
    QSoundEffect effect;
    effect.setSource(QUrl::fromLocalFile(path));
    if (!QTest::qWaitFor([&] { return effect.status() != QSoundEffect::Loading && effect.status() != QSoundEffect::Null; }, 5000)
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

int game(int calls)
{
    QTemporaryDir data;
    QtSoundSink sound;
    WindowSet windows(sound, data.path() + u'/');
    TForm1& main = *windows.main;
    main.SoundOn = true;
    // The effects load on the sound thread; let that finish first.
    QTest::qWait(1500);
    const QStringList names = fxNames();
    Timings timings;
    for (int i = 0; i < calls; ++i) {
        const QString name = names[i % names.size()].toLower();
        timings.time([&] { main.PlayFx(name); });
        QTest::qWait(PauseMs);
    }
    timings.report("sound");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int calls = argc > 2 ? std::atoi(argv[2]) : 300;
    if (mode == QLatin1String("game"))
        return game(calls);
    if (mode == QLatin1String("bare"))
        return bare(calls);
    std::fprintf(stderr, "usage: bimbula_bench_sound game|bare [CALLS]\n");
    return 2;
}
