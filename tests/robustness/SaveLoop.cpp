// robust_save_loop DIRECTORY [PAUSE_MS]: saves the hall of fame and the
// settings into DIRECTORY again and again, switching between two versions,
// until killed, with a pause after each pair when asked. It prints a line
// before the first save and a dot after each pair of saves, so the test can
// tell how far it got.

#include "AlternatingContents.h"

#include "TestFiles.h"
#include "records/DataFolder.h"

#include <QElapsedTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// A test that dies before killing the loop must not leave it running.
constexpr qint64 MaxRunMs = 60'000;

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 3) {
        std::fputs("usage: robust_save_loop DIRECTORY [PAUSE_MS]\n", stderr);
        return 2;
    }
    const int pauseMs = argc == 3 ? std::atoi(argv[2]) : 0;
    const DataFolder folder(QString::fromLocal8Bit(argv[1]));
    const QString hallPath = folder.hallOfFameFile();
    const QString settingsPath = folder.settingsFile();
    const HallOfFame halls[] = {alternateHallOfFame(0), alternateHallOfFame(1)};
    const StoredSettings settings[] = {alternateSettings(0), alternateSettings(1)};

    std::puts("saving");
    std::fflush(stdout);
    QElapsedTimer running;
    running.start();
    for (int version = 0; running.elapsed() < MaxRunMs; version = 1 - version) {
        const FileResult saved = saveHallOfFame(hallPath, halls[version]);
        if (!saved.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(describe(saved)));
            return 1;
        }
        if (writeSettingsFile(settingsPath, settings[version]) != SettingsSave::Saved) {
            std::fprintf(stderr, "cannot save %s\n", qPrintable(settingsPath));
            return 1;
        }
        std::fputc('.', stdout);
        std::fflush(stdout);
        if (pauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    return 0;
}
