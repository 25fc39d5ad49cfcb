/*
 * Reads and writes the ten best results as fixed records of 48 bytes, and keeps the list whole
 * when several games share a folder. Each save builds the complete list in memory and hands it to
 * replaceFile under the folder's SaveLock. Entering a result reads the file again under that same
 * lock, so the change is made to what is on disk and not to an older copy. Loading takes the lock
 * only when the file is missing or too long, the two cases in which it may have to change
 * something on disk.
 */
#include "records/HallOfFameFile.h"

#include "records/HallOfFameRules.h"
#include "records/PlayerNames.h"
#include "records/ReadFile.h"
#include "records/Real48.h"
#include "records/ReplaceFile.h"
#include "records/SaveLock.h"
#include "records/SetAside.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// The name has 25 bytes from 1 to 25, the score 6 from 26, the date 8 from 32 and each count 2;
// the record's last two bytes, 46 and 47, are filler and stay 0.
constexpr int NameLengthAt = 0;
constexpr int NameAt = 1;
constexpr int PointsAt = 26;
constexpr int DateAt = 32;
constexpr int MovesAt = 40;
constexpr int HolesAt = 42;
constexpr int GiftsAt = 44;

constexpr int FileSize = HallOfFameRecordSize * HallOfFameSize;

// Going through an integer puts the bytes in the host's order first, so the file reads the same on
// a big-endian machine.
double readDouble(const char* bytes)
{
    const quint64 bits = qFromLittleEndian<quint64>(bytes);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void writeDouble(char* bytes, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, bytes);
}

FileResult failure(FileProblem::Step step, const QString& path, int error)
{
    return {FileProblem{step, DataFile::HallOfFameFile, path, error, 0, {}}, {}};
}

}  // namespace

QByteArray encodeHallOfFameEntry(const HallOfFameEntry& entry)
{
    QByteArray record(HallOfFameRecordSize, '\0');
    char* bytes = record.data();
    const QByteArray name = encodePlayerName(entry.name);
    bytes[NameLengthAt] = char(name.size());
    std::memcpy(bytes + NameAt, name.constData(), size_t(name.size()));
    const auto points = encodeReal48(entry.points);
    std::memcpy(bytes + PointsAt, points.data(), points.size());
    writeDouble(bytes + DateAt, entry.date);
    qToLittleEndian(entry.moves, bytes + MovesAt);
    qToLittleEndian(entry.holes, bytes + HolesAt);
    qToLittleEndian(entry.gifts, bytes + GiftsAt);
    return record;
}

HallOfFameEntry decodeHallOfFameEntry(const char* bytes48)
{
    HallOfFameEntry entry;
    // Through quint8 a length byte of 0xFF is 255 and is cut to 25; as a signed char it would be
    // -1.
    const int nameLength = std::min<int>(quint8(bytes48[NameLengthAt]), MaxPlayerNameLength);
    entry.name = decodePlayerName(QByteArray(bytes48 + NameAt, nameLength));
    quint8 points[6];
    std::memcpy(points, bytes48 + PointsAt, sizeof points);
    entry.points = pointsToInt(decodeReal48(points));
    entry.date = readDouble(bytes48 + DateAt);
    entry.moves = qFromLittleEndian<quint16>(bytes48 + MovesAt);
    entry.holes = qFromLittleEndian<quint16>(bytes48 + HolesAt);
    entry.gifts = qFromLittleEndian<quint16>(bytes48 + GiftsAt);
    return entry;
}

QByteArray encodeHallOfFame(const HallOfFame& table)
{
    QByteArray bytes;
    bytes.reserve(FileSize);
    for (const HallOfFameEntry& entry : table)
        bytes += encodeHallOfFameEntry(entry);
    return bytes;
}

namespace {

// The whole records at the start of bytes go into the table; returns how many there were.
int decodeRecords(const QByteArray& bytes, HallOfFame& table)
{
    // The division drops a partial record: 100 bytes give 2 records, with 4 bytes left over. The
    // cap at 480 bytes keeps i inside the table.
    const int complete = int(std::min<qsizetype>(bytes.size(), FileSize) / HallOfFameRecordSize);
    for (int i = 0; i < complete; ++i)
        table[i] = decodeHallOfFameEntry(bytes.constData() + i * HallOfFameRecordSize);
    return complete;
}

// The caller holds the lock.
FileResult replaceHallOfFame(const QString& path, const HallOfFame& table)
{
    const ReplaceResult result = replaceFile(path, encodeHallOfFame(table));
    switch (result.outcome) {
    case ReplaceResult::Replaced:
        return {};
    case ReplaceResult::CannotCreate:
        return failure(FileProblem::Step::Create, path, result.error);
    case ReplaceResult::WriteFailed:
        break;
    }
    return failure(FileProblem::Step::Save, path, result.error);
}

// The file, with a byte to spare: one that holds more is no hall of fame of this game's.
ReadResult readList(const QString& path)
{
    return readRegularFile(path, FileSize + 1);
}

bool tooLong(const ReadResult& read)
{
    return read.outcome == ReadResult::Read && read.bytes.size() > FileSize;
}

bool unreadable(const ReadResult& read)
{
    return read.outcome == ReadResult::CannotOpen || read.outcome == ReadResult::ReadFailed;
}

FileResult unreadableFailure(const QString& path, const ReadResult& read)
{
    const auto step = read.outcome == ReadResult::CannotOpen ? FileProblem::Step::Open : FileProblem::Step::Read;
    return failure(step, path, read.error);
}

FileResult withNotices(FileResult result, const QList<FileProblem>& earlier)
{
    result.notices = earlier + result.notices;
    return result;
}

}  // namespace

FileResult loadHallOfFame(const QString& path, HallOfFame& table, QDate today)
{
    ReadResult read = readList(path);
    if (read.outcome == ReadResult::Missing || tooLong(read)) {
        // Another game on the folder may be making it, or moving it aside, right now.
        const SaveLock lock(SaveLock::folderOf(path));
        read = readList(path);
        FileResult result = setAsideWhenTooLong(path, DataFile::HallOfFameFile, FileSize, read, today);
        lock.addProblemTo(result);
        // ok() looks at the problem alone, so notices do not stop the load here; with a problem
        // the defaults are shown but not written.
        if (!result.ok()) {
            table = defaultHallOfFame(today);
            return result;
        }
        // When another game has made the file since the first read, the second read has its bytes
        // and decoding goes on below.
        if (read.outcome == ReadResult::Missing) {
            table = defaultHallOfFame(today);
            return withNotices(replaceHallOfFame(path, table), result.notices);
        }
    }
    // A list that cannot be read shows as the default list, which is not written.
    if (unreadable(read)) {
        table = defaultHallOfFame(today);
        return unreadableFailure(path, read);
    }
    const int complete = decodeRecords(read.bytes, table);
    // Three whole records give entriesFound 3, and places 4 to 10 stay as the caller passed them.
    if (complete < HallOfFameSize)
        return {FileProblem{FileProblem::Step::Incomplete, DataFile::HallOfFameFile, path, 0, complete, {}}, {}};
    return {};
}

FileResult saveHallOfFame(const QString& path, const HallOfFame& table)
{
    const SaveLock lock(SaveLock::folderOf(path));
    FileResult result = replaceHallOfFame(path, table);
    lock.addProblemTo(result);
    return result;
}

FileResult saveHallOfFameEntry(const QString& path, HallOfFame& table, const std::optional<HallOfFameEntry>& entry,
                               QDate today)
{
    // Held from the read to the replacement: a save by another game in between would otherwise be
    // lost when this list is written.
    const SaveLock lock(SaveLock::folderOf(path));
    ReadResult read = readList(path);
    FileResult result = setAsideWhenTooLong(path, DataFile::HallOfFameFile, FileSize, read, today);
    lock.addProblemTo(result);
    if (!result.ok())
        return result;
    // A list that is there but cannot be read is not written over: every result in it would go.
    if (unreadable(read))
        return withNotices(unreadableFailure(path, read), result.notices);
    // Only a file of exactly 480 bytes takes the place of table; decoding the few records of a
    // short one would mix two lists.
    if (read.outcome == ReadResult::Read && read.bytes.size() == FileSize)
        decodeRecords(read.bytes, table);
    // The place is sought in the list as it now stands, with the score rounded and clamped just as
    // decodeHallOfFameEntry will give it back, so the entry ranks by the value it has after
    // loading.
    if (entry)
        insertEntry(table, findPlace(pointsToInt(entry->points), table), *entry);
    return withNotices(replaceHallOfFame(path, table), result.notices);
}

HallOfFame defaultHallOfFame(QDate today)
{
    HallOfFame table;
    for (int place = 1; place <= HallOfFameSize; ++place) {
        HallOfFameEntry& entry = table[place - 1];
        entry.name = QStringLiteral("B3");
        // Place 1 gets (10 + 1 - 1) * 1000 = 10000 points and place 10 gets 1000, so the list
        // starts out sorted best first.
        entry.points = (HallOfFameSize + 1 - place) * 1000;
        entry.date = dateToDays(today);
    }
    return table;
}
