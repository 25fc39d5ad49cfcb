// Any bytes at all load without harm: a short file is reported, values out
// of range are mended, entries the file does not hold are left alone, and
// the file itself is never changed; one longer than a list goes aside whole,
// and a default list is begun.

#include "FuzzCheck.h"

#include "records/DataFolder.h"
#include "records/HallOfFameFile.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const QDate Today(2024, 3, 15);

// What the table holds before each load.
HallOfFame previousTable()
{
    HallOfFame table;
    for (int place = 1; place <= HallOfFameSize; ++place) {
        HallOfFameEntry& entry = table[place - 1];
        entry.name = QStringLiteral("Előző");
        entry.points = 7 * place;
        entry.gifts = quint16(place);
    }
    return table;
}

quint64 bitsOf(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

bool sameEntry(const HallOfFameEntry& a, const HallOfFameEntry& b)
{
    return a.name == b.name && a.points == b.points && bitsOf(a.date) == bitsOf(b.date) && a.moves == b.moves
           && a.holes == b.holes && a.gifts == b.gifts;
}

void checkEntry(const HallOfFameEntry& entry, const char* record)
{
    FUZZ_REQUIRE(entry.name.size() == std::min<int>(quint8(record[0]), MaxPlayerNameLength));
    FUZZ_REQUIRE(entry.points >= 0 && entry.points <= 2147483647.0);
    FUZZ_REQUIRE(entry.points == std::trunc(entry.points));
    FUZZ_REQUIRE(bitsOf(entry.date) == qFromLittleEndian<quint64>(record + 32));
    FUZZ_REQUIRE(entry.moves == qFromLittleEndian<quint16>(record + 40));
    FUZZ_REQUIRE(entry.holes == qFromLittleEndian<quint16>(record + 42));
    FUZZ_REQUIRE(entry.gifts == qFromLittleEndian<quint16>(record + 44));
    const QDate date = daysToDate(entry.date);
    FUZZ_REQUIRE(!date.isValid() || (date.year() >= 1 && date.year() <= 9999));
}

// Saved again, an entry reads back as it was loaded. Only done for the first
// entry, which keeps the fuzzer fast: the other nine take the same path.
void checkSavedAgain(const HallOfFameEntry& entry)
{
    const QByteArray saved = encodeHallOfFameEntry(entry);
    FUZZ_REQUIRE(saved.size() == HallOfFameRecordSize);
    const HallOfFameEntry again = decodeHallOfFameEntry(saved.constData());
    FUZZ_REQUIRE(again.name.size() == entry.name.size());
    FUZZ_REQUIRE(again.points == entry.points);
    FUZZ_REQUIRE(bitsOf(again.date) == bitsOf(entry.date));
    FUZZ_REQUIRE(again.moves == entry.moves && again.holes == entry.holes && again.gifts == entry.gifts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const QString path = writeScratchFile(HallOfFameFileName, bytes);
    const HallOfFame previous = previousTable();
    HallOfFame table = previous;
    const FileResult result = loadHallOfFame(path, table, Today);

    if (size > size_t(HallOfFameRecordSize * HallOfFameSize)) {
        FUZZ_REQUIRE(result.ok() && result.notices.size() == 1);
        const FileProblem& aside = result.notices.constFirst();
        FUZZ_REQUIRE(aside.step == FileProblem::Step::SetAside && aside.error == 0);
        FUZZ_REQUIRE(readScratchFile(aside.keptAs) == bytes);
        FUZZ_REQUIRE(encodeHallOfFame(table) == encodeHallOfFame(defaultHallOfFame(Today)));
        FUZZ_REQUIRE(readScratchFile(path) == encodeHallOfFame(table));
        // The next input goes aside under the same name.
        FUZZ_REQUIRE(QFile::remove(aside.keptAs));
        return 0;
    }
    const int complete = int(std::min<size_t>(size / HallOfFameRecordSize, HallOfFameSize));
    FUZZ_REQUIRE(result.ok() == (complete == HallOfFameSize));
    FUZZ_REQUIRE(result.ok() || result.problem->path.endsWith(QLatin1String(HallOfFameFileName)));
    for (int i = 0; i < HallOfFameSize; ++i) {
        if (i < complete)
            checkEntry(table[i], bytes.constData() + HallOfFameRecordSize * i);
        else
            FUZZ_REQUIRE(sameEntry(table[i], previous[i]));
    }
    if (complete > 0)
        checkSavedAgain(table[0]);
    FUZZ_REQUIRE(readScratchFile(path) == bytes);
    return 0;
}
