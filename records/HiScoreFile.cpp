/*
 * Converts the ten-entry table to and from fixed-size binary records and keeps it in one file.
 * Saving encodes the entire table in memory and hands it to replaceFile; loading decodes each
 * complete record into the caller's table, or fills in and saves defaults when no file exists.
 * Failures come back as a finished message for the player, with the table still holding whatever
 * could be read.
 */
#include "records/HiScoreFile.h"

#include "records/PlayerNameCodec.h"
#include "records/Real48.h"
#include "records/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// Fields lie back to back: a length byte and 25 name bytes end at 26, six bytes of points at 32,
// eight of date at 40.
constexpr int NameLengthAt = 0;
constexpr int NameAt = 1;
constexpr int PointsAt = 26;
constexpr int DateAt = 32;
constexpr int MovesAt = 40;
constexpr int HolesAt = 42;
constexpr int GiftsAt = 44;

constexpr int FileSize = HiScoreRecordSize * HiScoreEntries;

double readDouble(const char* bytes)
{
    // The integer step settles the byte order; memcpy then carries the bits over without breaking
    // aliasing rules.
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

FileResult failure(const QString& text, const QString& path, const QString& reason)
{
    // Both placeholders are filled in one call, so a %2 inside the path is not mistaken for the
    // second.
    return {false, text.arg(QDir::toNativeSeparators(path), reason)};
}

} // namespace

QByteArray encodeHiScoreRecord(const THiScoreRec& entry)
{
    // Zero-filled first, so the bytes behind a short name and after the last field are always
    // defined.
    QByteArray record(HiScoreRecordSize, '\0');
    char* bytes = record.data();
    // At most 25 bytes come back, one per character, so the copy cannot run into the points.
    const QByteArray name = encodePlayerName(entry.PlayerName);
    bytes[NameLengthAt] = char(name.size());
    std::memcpy(bytes + NameAt, name.constData(), size_t(name.size()));
    const auto points = encodeReal48(entry.Points);
    std::memcpy(bytes + PointsAt, points.data(), points.size());
    writeDouble(bytes + DateAt, entry.PlayDate);
    qToLittleEndian(entry.Moves, bytes + MovesAt);
    qToLittleEndian(entry.Holes, bytes + HolesAt);
    qToLittleEndian(entry.Gifts, bytes + GiftsAt);
    return record;
}

THiScoreRec decodeHiScoreRecord(const char* bytes48)
{
    THiScoreRec entry;
    // The length byte is read unsigned and capped: a damaged 200 gives 25 and the name stays
    // within its field.
    const int nameLength = std::min<int>(quint8(bytes48[NameLengthAt]), MaxPlayerNameLength);
    entry.PlayerName = decodePlayerName(QByteArray(bytes48 + NameAt, nameLength));
    quint8 points[6];
    std::memcpy(points, bytes48 + PointsAt, sizeof points);
    entry.Points = pointsToInt(decodeReal48(points));
    entry.PlayDate = readDouble(bytes48 + DateAt);
    entry.Moves = qFromLittleEndian<quint16>(bytes48 + MovesAt);
    entry.Holes = qFromLittleEndian<quint16>(bytes48 + HolesAt);
    entry.Gifts = qFromLittleEndian<quint16>(bytes48 + GiftsAt);
    return entry;
}

QByteArray encodeHiScores(const HiScoreTable& table)
{
    QByteArray bytes;
    bytes.reserve(FileSize);
    for (int i = 1; i <= HiScoreEntries; ++i)
        bytes += encodeHiScoreRecord(table[i]);
    return bytes;
}

FileResult loadHiScores(const QString& path, HiScoreTable& table, QDate today)
{
    if (!QFileInfo::exists(path)) {
        // Entry 0 is left alone. The table holds the defaults even if saving them fails.
        const HiScoreTable defaults = defaultHiScores(today);
        std::copy(defaults.begin() + 1, defaults.end(), table.begin() + 1);
        return saveHiScores(path, table);
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("Nem lehet megnyitni a legjobbak listáját (%1): %2"),
                       path, file.errorString());
    const QByteArray bytes = file.read(FileSize);
    // Division drops a partial record at the end: three and a half records give 3. Entries past
    // those keep what the caller had in them.
    const int complete = int(bytes.size() / HiScoreRecordSize);
    for (int i = 0; i < complete; ++i)
        table[i + 1] = decodeHiScoreRecord(bytes.constData() + i * HiScoreRecordSize);

    // Checked only after decoding, so records read before the error still reach the table.
    if (file.error() != QFileDevice::NoError)
        return failure(QStringLiteral("Hiba a legjobbak listájának (%1) olvasása közben: %2"),
                       path, file.errorString());
    if (complete < HiScoreEntries)
        return failure(QStringLiteral("A legjobbak listája (%1) hiányos: %2"), path,
                       QStringLiteral("%1 bejegyzés helyett csak %2 van benne.")
                           .arg(HiScoreEntries)
                           .arg(complete));
    return {};
}

FileResult saveHiScores(const QString& path, const HiScoreTable& table)
{
    const ReplaceResult result = replaceFile(path, encodeHiScores(table));
    switch (result.outcome) {
    case ReplaceResult::Replaced:
        return {};
    case ReplaceResult::CannotCreate:
        return failure(QStringLiteral("Nem lehet létrehozni a legjobbak listáját (%1): %2"),
                       path, result.reason);
    case ReplaceResult::WriteFailed:
        break;
    }
    return failure(QStringLiteral("Nem lehet menteni a legjobbak listáját (%1): %2"), path,
                   result.reason);
}

HiScoreTable defaultHiScores(QDate today)
{
    HiScoreTable table;
    for (int i = 1; i <= HiScoreEntries; ++i) {
        table[i].PlayerName = QStringLiteral("B3");
        // Place 1 gets 10000 points and place 10 gets 1000, which keeps the list best first.
        table[i].Points = (11 - i) * 1000;
        table[i].PlayDate = dateToDays(today);
    }
    return table;
}
