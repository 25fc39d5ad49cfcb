#pragma once

#include "engine/Board.h"
#include "records/HallOfFame.h"
#include "records/Settings.h"

#include <QString>
#include <algorithm>
#include <array>
#include <optional>

// Hours, minutes and seconds of play; the hours wrap after 255.
struct PlayClock {
    quint8 hours = 0, minutes = 0, seconds = 0;
    void tick();
    bool operator==(const PlayClock&) const = default;
};

// The figures of the status line, as they were at the clock's last tick.
struct StatusReading {
    PlayClock totalTime, gameTime;
    quint8 moveCount = 0, holesOnBoard = 0, holesMade = 0;
    quint16 gameNumber = 0;
    bool operator==(const StatusReading&) const = default;
};

struct Selection {
    Cell cell;                  // the cell clicked last
    bool ballSelected = false;  // the ball there is selected and will move
};

// The step that used up the life: while the end of its game is told, its target shows the
// ball that would have landed, as long as the cell still holds what it held then.
struct FatalStep {
    Cell target;
    quint8 colour = 0;
    quint8 codeBelow = 0;
};

// The record score and the entry threshold, as the hall of fame was last read.
struct HallOfFameFigures {
    qint32 record = 0;
    qint32 threshold = 0;
    bool operator==(const HallOfFameFigures&) const = default;
};

// The life meter warns while it shows less than this.
constexpr int LowLife = 6;

// Everything the game knows. The per-game counters are 8 bits wide and wrap.
struct GameState {
    Board board;
    std::array<quint8, ColourCount> colourOrder{};  // [p - 1]: the colour that moves at position p
    quint8 turn = 0;                                // the position, 1..5, of the colour to move
    Selection selection;
    quint8 holesOnBoard = 0;
    quint8 holesMade = 0;  // this game's holes, also those cleared since
    quint8 peakLife = 0;   // the low 8 bits of this game's highest life
    quint8 moveCount = 0;
    quint8 giftsTaken = 0;
    quint8 lastGift = 0;  // the fixed gift whose effect was taken last, a choice's or a crate's included
    qint32 life = 0;
    qint32 score = 0;
    qint32 lastGain = 0;       // what the last move scored
    qint32 giftCountdown = 0;  // moves and skips until the next gift may arrive
    std::optional<FatalStep> fatalStep;

    bool blinkPhase = false;      // flips at every tick of the blink timer
    bool lifeWarningLit = false;  // the life meter shows its warning colours

    quint16 gameNumber = 0;    // games finished that had a move
    quint32 gamesStarted = 0;  // games set up since the program started, the first one included
    QString lastPlayerName;
    PlayClock totalTime, gameTime;
    std::optional<StatusReading> status;  // none before the clock's first tick

    HallOfFame hallOfFame{};
    std::optional<HallOfFameFigures> hallOfFameFigures;  // none until a read succeeds

    // All off until the settings are read, which comes after the first game is set up.
    Settings settings;

    quint8 currentColour() const { return turn >= 1 ? colourOrder[turn - 1] : 0; }
    // The life meter holds 0..100.
    int lifeShown() const { return std::clamp(life, 0, 100); }
    bool lifeLow() const { return lifeShown() < LowLife; }
    StatusReading statusReading() const
    {
        return {totalTime, gameTime, moveCount, holesOnBoard, holesMade, gameNumber};
    }
};
