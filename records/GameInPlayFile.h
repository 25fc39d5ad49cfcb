#pragma once

#include "records/FileError.h"

#include <QByteArray>
#include <QString>

#include <array>

// A play clock's hours, minutes and seconds.
struct StoredClock {
    quint8 hours = 0, minutes = 0, seconds = 0;
    bool operator==(const StoredClock&) const = default;
};

// What a game needs to go on after the program was left: the file keeps it as it stood after
// the last command. Whether the figures make a game is the engine's to judge.
struct GameInPlay {
    std::array<quint8, 100> cells{};  // every cell's code, column by column
    std::array<quint8, 5> colourOrder{};
    quint8 turn = 0;
    quint8 holesOnBoard = 0, holesMade = 0, peakLife = 0, moveCount = 0, giftsTaken = 0;
    qint32 life = 0, score = 0, lastGain = 0, giftCountdown = 0;
    StoredClock totalTime, gameTime;
    quint16 gameNumber = 0;
    bool operator==(const GameInPlay&) const = default;
};

// The file as it is on disk: the game, and the running game that keeps it (its keeper id),
// which another game started meanwhile must leave alone.
struct StoredGameInPlay {
    GameInPlay game;
    quint64 keeper = 0;
    bool operator==(const StoredGameInPlay&) const = default;
};

inline constexpr int GameInPlayFileSize = 157;
inline constexpr quint16 GameInPlayVersion = 1;

// The magic, the version, the keeper and the game, then a CRC-32 of all that (README.md).
QByteArray encodeGameInPlay(const StoredGameInPlay& stored);

struct GameInPlayRead {
    enum Outcome {
        Read,
        Missing,     // nothing at the name
        CannotOpen,  // something is there, but no file that can be read
        ReadFailed,  // opened, then reading failed
        Damaged,     // not a game in play of ours: foreign, cut, grown or changed
        TooNew,      // a newer version's
    };
    Outcome outcome = Read;
    StoredGameInPlay stored;
    int error = 0;  // for CannotOpen and ReadFailed: an errno value, or one of FileError.h's
};

// Read, Damaged or TooNew: any bytes at all.
GameInPlayRead decodeGameInPlay(const QByteArray& bytes);

// Only a regular file, or one a link points to, is opened.
GameInPlayRead readGameInPlayFile(const QString& path);

struct SetAsideResult {
    QString keptAs;  // empty when the file could not be renamed
    int error = 0;   // then why: an errno value
};

// Renames the file to the first free "<name>.1", "<name>.2" … beside it, never over another
// file, so that what a player may still want is kept and the name is free for a new game.
SetAsideResult setFileAside(const QString& path);
