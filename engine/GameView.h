#pragma once

#include "engine/GameState.h"

#include <array>
#include <optional>

// What the main window shows, derived from the game's state: pictures, values and colours, and
// the figures its texts are made of; the words are the window's.

struct CellView {
    int picture = NoPicture;
    bool visible = true;  // a hole is not
    bool pressed = false;
    bool operator==(const CellView&) const = default;
};

// 0xAARRGGBB, the layout QColor::fromRgb(QRgb) takes; kept here so the engine needs no QtGui.
using Rgb = quint32;
constexpr Rgb rgb(int r, int g, int b)
{
    return 0xff000000u | Rgb(r) << 16 | Rgb(g) << 8 | Rgb(b);
}

namespace Colours {
constexpr Rgb Black = rgb(0, 0, 0);
constexpr Rgb White = rgb(255, 255, 255);
constexpr Rgb Maroon = rgb(128, 0, 0);
constexpr Rgb Red = rgb(255, 0, 0);
constexpr Rgb Lime = rgb(0, 255, 0);
}  // namespace Colours

// A percentage bar.
struct GaugeView {
    int value = 0;  // 0..100
    Rgb bar = Colours::Black;
    Rgb back = Colours::White;
    bool operator==(const GaugeView&) const = default;
};

struct GameView {
    std::array<CellView, BoardSize * BoardSize> cells{};
    std::array<int, ColourCount> colourOrder{};  // the ball picture at each position
    int turn = 1;

    GaugeView lifeGauge, freeCellsGauge, recordGauge;
    int peakLife = 0;           // this game's highest life, the life meter's hint
    bool recordHolder = false;  // the score has reached the record
    qint32 score = 0;
    qint32 lastGain = 0;
    int freeCells = 0;                                   // cells a ball may still enter
    std::optional<HallOfFameFigures> hallOfFameFigures;  // none until the hall of fame was read
    std::optional<StatusReading> status;                 // none before the clock's first tick

    bool background = true;
    bool statusLine = true;
    bool soundOn = true;
    bool blinking = false;  // the blink timer has something to do

    const CellView& cell(Cell c) const { return cells[cellIndex(c)]; }
};

GameView gameView(const GameState& state);

// The record gauge: the score as a share of the record, in percent; 100 only for the record
// holder.
GaugeView recordGauge(qint32 score, double record);
