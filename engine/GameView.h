#pragma once

#include "engine/CellCodes.h"

#include <QString>
#include <array>

// What the main window shows. The engine writes it; the window renders it.

struct CellView {
    int picture = NoPicture;
    bool visible = true;
    bool pressed = false;
    bool operator==(const CellView&) const = default;
};

// 0xAARRGGBB, the layout QColor::fromRgb(QRgb) takes; kept here so the engine needs no QtGui.
using Rgb = quint32;
constexpr Rgb rgb(int r, int g, int b) { return 0xff000000u | Rgb(r) << 16 | Rgb(g) << 8 | Rgb(b); }

namespace Colors {
constexpr Rgb Black = rgb(0, 0, 0);
constexpr Rgb White = rgb(255, 255, 255);
constexpr Rgb Maroon = rgb(128, 0, 0);
constexpr Rgb Red = rgb(255, 0, 0);
constexpr Rgb Lime = rgb(0, 255, 0);
}

// A percentage bar: its value is kept clipped to 0..100 and is read back by the rules.
struct GaugeView {
    int value = 0;
    Rgb bar = Colors::Black;
    Rgb back = Colors::White;
    QString hint;

    void setProgress(int v) { value = v < 0 ? 0 : (v > 100 ? 100 : v); }
    bool operator==(const GaugeView&) const = default;
};

struct GameView {
    std::array<std::array<CellView, BoardSize + 1>, BoardSize + 1> cells{};  // [Col][Row], 1-based
    std::array<int, ColorCount + 1> colorPictures{NoPicture, NoPicture, NoPicture, NoPicture, NoPicture, NoPicture};  // color1..color5

    GaugeView LifeMeter;
    GaugeView Gauge1{75, Colors::Black, Colors::White, {}};
    GaugeView RecScorePointer;

    QString lblScore = QStringLiteral("000000");
    QString lblScoreHint;
    QString bntHallHint;
    QString pluslabel = QStringLiteral("+0");
    QString Label1 = QStringLiteral("Elérhető mezők: 75 db.");
    QString StatusBar1;
    int TrackBar1 = 1;

    bool backgroundVisible = true;
    bool soundButtonPressed = false;
    bool blinkTimerRunning = true;
    bool statusBarVisible = true;

    CellView& cell(int col, int row) { return cells[col][row]; }
    const CellView& cell(int col, int row) const { return cells[col][row]; }
};
