// Any bytes at all load without harm: a short file is reported, values out
// of range are mended, entries the file does not hold are left alone, and
// the file itself is never changed.

#include "FuzzCheck.h"

#include "records/HiScoreFile.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const QDate Today(2024, 3, 15);

// What the table holds before each load.
HiScoreTable previousTable()
{
    HiScoreTable table;
    for (int i = 1; i <= HiScoreEntries; ++i) {
        table[i].PlayerName = QStringLiteral("Előző");
        table[i].Points = 7 * i;
        table[i].Gifts = quint16(i);
    }
    return table;
}

quint64 bitsOf(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

bool sameEntry(const THiScoreRec& a, const THiScoreRec& b)
{
    return a.PlayerName == b.PlayerName && a.Points == b.Points && bitsOf(a.PlayDate) == bitsOf(b.PlayDate)
           && a.Moves == b.Moves && a.Holes == b.Holes && a.Gifts == b.Gifts;
}

void checkEntry(const THiScoreRec& entry, const char* record)
{
    FUZZ_REQUIRE(entry.PlayerName.size() == std::min<int>(quint8(record[0]), MaxPlayerNameLength));
    FUZZ_REQUIRE(entry.Points >= 0 && entry.Points <= 2147483647.0);
    FUZZ_REQUIRE(entry.Points == std::trunc(entry.Points));
    FUZZ_REQUIRE(bitsOf(entry.PlayDate) == qFromLittleEndian<quint64>(record + 32));
    FUZZ_REQUIRE(entry.Moves == qFromLittleEndian<quint16>(record + 40));
    FUZZ_REQUIRE(entry.Holes == qFromLittleEndian<quint16>(record + 42));
    FUZZ_REQUIRE(entry.Gifts == qFromLittleEndian<quint16>(record + 44));
    const QDate date = daysToDate(entry.PlayDate);
    FUZZ_REQUIRE(!date.isValid() || (date.year() >= 1 && date.year() <= 9999));
}

// Saved again, an entry reads back as it was loaded. Only done for the first
// entry: the name encoder opens a converter per character, and doing all ten
// would slow the fuzzer down fourfold.
void checkSavedAgain(const THiScoreRec& entry)
{
    const QByteArray saved = encodeHiScoreRecord(entry);
    FUZZ_REQUIRE(saved.size() == HiScoreRecordSize);
    const THiScoreRec again = decodeHiScoreRecord(saved.constData());
    FUZZ_REQUIRE(again.PlayerName.size() == entry.PlayerName.size());
    FUZZ_REQUIRE(again.Points == entry.Points);
    FUZZ_REQUIRE(bitsOf(again.PlayDate) == bitsOf(entry.PlayDate));
    FUZZ_REQUIRE(again.Moves == entry.Moves && again.Holes == entry.Holes && again.Gifts == entry.Gifts);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const QString path = writeScratchFile(HiScoreFileName, bytes);
    const HiScoreTable previous = previousTable();
    HiScoreTable table = previous;
    const FileResult result = loadHiScores(path, table, Today);

    const int complete = int(std::min<size_t>(size / HiScoreRecordSize, HiScoreEntries));
    FUZZ_REQUIRE(result.ok == (complete == HiScoreEntries));
    FUZZ_REQUIRE(result.ok != result.error.contains(QLatin1String(HiScoreFileName)));
    for (int i = 1; i <= HiScoreEntries; ++i) {
        if (i <= complete)
            checkEntry(table[i], bytes.constData() + HiScoreRecordSize * (i - 1));
        else
            FUZZ_REQUIRE(sameEntry(table[i], previous[i]));
    }
    if (complete > 0)
        checkSavedAgain(table[1]);
    FUZZ_REQUIRE(readScratchFile(path) == bytes);
    return 0;
}
