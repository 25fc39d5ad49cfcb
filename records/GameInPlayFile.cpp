/*
 * Turns a game in play into a fixed-size block of bytes and back, and moves a file that cannot be
 * used out of the way. Encoding and decoding share one table of offsets, so a field moved there
 * moves for both. Decoding checks the magic, then the version, then the size and checksum, and
 * copies fields out only when all have passed. Reading from disk puts its own failures into the
 * same result type, so a caller switches on a single outcome. Numbers are little-endian whatever
 * the machine.
 */
#include "records/GameInPlayFile.h"

#include "records/ReadFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstring>

namespace {

// Seven letters and one control byte; MagicSize leaves out the terminating zero, so the magic
// fills bytes 0 to 7 and the version follows at 8.
constexpr char Magic[] = "BIMBULA\x1a";
constexpr int MagicSize = sizeof Magic - 1;

// Each offset is the one before plus that field's width: the keeper's 8 bytes from 10 end at 17,
// the 100 cells from 20 end at 119, a clock takes 3. A changed width shifts all that follows; the
// assertion below checks only where the layout ends.
constexpr int VersionAt = 8;
constexpr int KeeperAt = 10;
constexpr int GameNumberAt = 18;
constexpr int CellsAt = 20;
constexpr int ColourOrderAt = 120;
constexpr int TurnAt = 125;
constexpr int HolesOnBoardAt = 126;
constexpr int HolesMadeAt = 127;
constexpr int PeakLifeAt = 128;
constexpr int MoveCountAt = 129;
constexpr int GiftsTakenAt = 130;
constexpr int LifeAt = 131;
constexpr int ScoreAt = 135;
constexpr int LastGainAt = 139;
constexpr int GiftCountdownAt = 143;
constexpr int TotalTimeAt = 147;
constexpr int GameTimeAt = 150;
constexpr int ChecksumAt = 153;
static_assert(ChecksumAt + 4 == GameInPlayFileSize);

// The set-aside names tried before giving up: enough for years of damaged files.
constexpr int MostSetAside = 999;

// CRC-32 as zlib's crc32() and PNG compute it, so a maintainer can check a file with any tool.
quint32 crc32(const char* bytes, int size)
{
    // Built once, on the first call; a second thread arriving meanwhile waits for it.
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 0; i < size; ++i)
        crc = table[(crc ^ quint8(bytes[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void writeClock(char* bytes, const StoredClock& clock)
{
    bytes[0] = char(clock.hours);
    bytes[1] = char(clock.minutes);
    bytes[2] = char(clock.seconds);
}

StoredClock readClock(const char* bytes)
{
    return {quint8(bytes[0]), quint8(bytes[1]), quint8(bytes[2])};
}

GameInPlayRead rejected(GameInPlayRead::Outcome outcome)
{
    GameInPlayRead read;
    read.outcome = outcome;
    return read;
}

}  // namespace

QByteArray encodeGameInPlay(const StoredGameInPlay& stored)
{
    const GameInPlay& game = stored.game;
    QByteArray file(GameInPlayFileSize, '\0');
    char* bytes = file.data();
    std::memcpy(bytes, Magic, MagicSize);
    qToLittleEndian(GameInPlayVersion, bytes + VersionAt);
    qToLittleEndian(stored.keeper, bytes + KeeperAt);
    qToLittleEndian(game.gameNumber, bytes + GameNumberAt);
    std::memcpy(bytes + CellsAt, game.cells.data(), game.cells.size());
    std::memcpy(bytes + ColourOrderAt, game.colourOrder.data(), game.colourOrder.size());
    bytes[TurnAt] = char(game.turn);
    bytes[HolesOnBoardAt] = char(game.holesOnBoard);
    bytes[HolesMadeAt] = char(game.holesMade);
    bytes[PeakLifeAt] = char(game.peakLife);
    bytes[MoveCountAt] = char(game.moveCount);
    bytes[GiftsTakenAt] = char(game.giftsTaken);
    qToLittleEndian(game.life, bytes + LifeAt);
    qToLittleEndian(game.score, bytes + ScoreAt);
    qToLittleEndian(game.lastGain, bytes + LastGainAt);
    qToLittleEndian(game.giftCountdown, bytes + GiftCountdownAt);
    writeClock(bytes + TotalTimeAt, game.totalTime);
    writeClock(bytes + GameTimeAt, game.gameTime);
    // Has to come last: it covers bytes 0 to 152, so a field written after it would make the file
    // read as Damaged.
    qToLittleEndian(crc32(bytes, ChecksumAt), bytes + ChecksumAt);
    return file;
}

GameInPlayRead decodeGameInPlay(const QByteArray& file)
{
    const char* bytes = file.constData();
    // The length test comes first, so that the ten bytes of magic and version exist before they
    // are compared or read.
    if (file.size() < VersionAt + 2 || std::memcmp(bytes, Magic, MagicSize) != 0)
        return rejected(GameInPlayRead::Damaged);
    // A newer version may have grown; its size and checksum are its own business.
    const quint16 version = qFromLittleEndian<quint16>(bytes + VersionAt);
    if (version > GameInPlayVersion)
        return rejected(GameInPlayRead::TooNew);
    // The order matters here too: the checksum in bytes 153 to 156 is read only once the size is
    // known to be 157.
    if (version != GameInPlayVersion || file.size() != GameInPlayFileSize
        || qFromLittleEndian<quint32>(bytes + ChecksumAt) != crc32(bytes, ChecksumAt))
        return rejected(GameInPlayRead::Damaged);

    GameInPlayRead read;
    read.stored.keeper = qFromLittleEndian<quint64>(bytes + KeeperAt);
    GameInPlay& game = read.stored.game;
    game.gameNumber = qFromLittleEndian<quint16>(bytes + GameNumberAt);
    std::memcpy(game.cells.data(), bytes + CellsAt, game.cells.size());
    std::memcpy(game.colourOrder.data(), bytes + ColourOrderAt, game.colourOrder.size());
    game.turn = quint8(bytes[TurnAt]);
    game.holesOnBoard = quint8(bytes[HolesOnBoardAt]);
    game.holesMade = quint8(bytes[HolesMadeAt]);
    game.peakLife = quint8(bytes[PeakLifeAt]);
    game.moveCount = quint8(bytes[MoveCountAt]);
    game.giftsTaken = quint8(bytes[GiftsTakenAt]);
    game.life = qFromLittleEndian<qint32>(bytes + LifeAt);
    game.score = qFromLittleEndian<qint32>(bytes + ScoreAt);
    game.lastGain = qFromLittleEndian<qint32>(bytes + LastGainAt);
    game.giftCountdown = qFromLittleEndian<qint32>(bytes + GiftCountdownAt);
    game.totalTime = readClock(bytes + TotalTimeAt);
    game.gameTime = readClock(bytes + GameTimeAt);
    return read;
}

GameInPlayRead readGameInPlayFile(const QString& path)
{
    // One byte more than the format holds tells a grown file from a whole one.
    const ReadResult read = readRegularFile(path, GameInPlayFileSize + 1);
    switch (read.outcome) {
    case ReadResult::Read:
        // A file of this version that has grown arrives with 158 bytes and fails the size test
        // there, so it comes back as Damaged.
        return decodeGameInPlay(read.bytes);
    case ReadResult::Missing:
        return rejected(GameInPlayRead::Missing);
    case ReadResult::CannotOpen:
    case ReadResult::ReadFailed:
        break;
    }
    GameInPlayRead failed = rejected(read.outcome == ReadResult::CannotOpen ? GameInPlayRead::CannotOpen
                                                                            : GameInPlayRead::ReadFailed);
    failed.error = read.error;
    return failed;
}

SetAsideResult setFileAside(const QString& path)
{
    QFile file(path);
    for (int n = 1; n <= MostSetAside; ++n) {
        // With .1 taken the next try is .2. QFile::exists follows links and says no for one whose
        // target is gone, so isSymLink is asked as well.
        const QString candidate = path + QLatin1Char('.') + QString::number(n);
        // A name that is taken is never renamed over: QFile::rename refuses it.
        if (QFile::exists(candidate) || QFileInfo(candidate).isSymLink())
            continue;
        if (file.rename(candidate))
            return {candidate, 0};
        // A failed rename ends the search instead of trying the next number; systemError has no
        // case for Qt's RenameError and gives EIO for it.
        return {{}, systemError(file)};
    }
    return {{}, EEXIST};
}
