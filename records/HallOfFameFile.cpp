#include "records/HallOfFameFile.h"

#include "records/PlayerNames.h"
#include "records/Real48.h"
#include "records/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr int NameLengthAt = 0;
constexpr int NameAt = 1;
constexpr int PointsAt = 26;
constexpr int DateAt = 32;
constexpr int MovesAt = 40;
constexpr int HolesAt = 42;
constexpr int GiftsAt = 44;

constexpr int FileSize = HallOfFameRecordSize * HallOfFameSize;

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

FileResult failure(const QString& text, const QString& path, const QString& reason)
{
    return {false, text.arg(QDir::toNativeSeparators(path), reason)};
}

} // namespace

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

FileResult loadHallOfFame(const QString& path, HallOfFame& table, QDate today)
{
    if (!QFileInfo::exists(path)) {
        table = defaultHallOfFame(today);
        return saveHallOfFame(path, table);
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("Nem lehet megnyitni a legjobbak listáját (%1): %2"),
                       path, file.errorString());
    const QByteArray bytes = file.read(FileSize);
    const int complete = int(bytes.size() / HallOfFameRecordSize);
    for (int i = 0; i < complete; ++i)
        table[i] = decodeHallOfFameEntry(bytes.constData() + i * HallOfFameRecordSize);

    if (file.error() != QFileDevice::NoError)
        return failure(QStringLiteral("Hiba a legjobbak listájának (%1) olvasása közben: %2"),
                       path, file.errorString());
    if (complete < HallOfFameSize)
        return failure(QStringLiteral("A legjobbak listája (%1) hiányos: %2"), path,
                       QStringLiteral("%1 bejegyzés helyett csak %2 van benne.")
                           .arg(HallOfFameSize)
                           .arg(complete));
    return {};
}

FileResult saveHallOfFame(const QString& path, const HallOfFame& table)
{
    const ReplaceResult result = replaceFile(path, encodeHallOfFame(table));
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

HallOfFame defaultHallOfFame(QDate today)
{
    HallOfFame table;
    for (int place = 1; place <= HallOfFameSize; ++place) {
        HallOfFameEntry& entry = table[place - 1];
        entry.name = QStringLiteral("B3");
        entry.points = (HallOfFameSize + 1 - place) * 1000;
        entry.date = dateToDays(today);
    }
    return table;
}
