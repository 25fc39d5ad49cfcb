// robust_hall_entries DIRECTORY NAME FIRST_POINTS COUNT: waits until DIRECTORY/go exists, then
// enters COUNT results into the hall of fame there, one save each, as a game does at its end:
// NAME 1 with FIRST_POINTS, NAME 2 with two points more, and so on.

#include "TestFiles.h"
#include "records/DataFolder.h"
#include "records/HallOfFameFile.h"

#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fputs("usage: robust_hall_entries DIRECTORY NAME FIRST_POINTS COUNT\n", stderr);
        return 2;
    }
    const DataFolder folder(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    const int first = std::atoi(argv[3]);
    const int count = std::atoi(argv[4]);
    const QString go = QDir(folder.path()).filePath(QStringLiteral("go"));
    // Both start saving within microseconds of each other.
    for (int waited = 0; !QFileInfo::exists(go); ++waited) {
        if (waited > 200'000)
            return 3;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    const QDate today(2024, 3, 15);
    HallOfFame table;
    const FileResult loaded = loadHallOfFame(folder.hallOfFameFile(), table, today);
    if (!loaded.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(describe(loaded)));
        return 1;
    }
    for (int k = 0; k < count; ++k) {
        HallOfFameEntry entry;
        entry.name = QStringLiteral("%1 %2").arg(name).arg(k + 1);
        entry.points = first + 2 * k;
        const FileResult saved = saveHallOfFameEntry(folder.hallOfFameFile(), table, entry, today);
        if (!saved.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(describe(saved)));
            return 1;
        }
    }
    return 0;
}
