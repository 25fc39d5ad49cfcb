#pragma once

#include <QtGlobal>

// What a cell holds. A hole is CellFree with its button hidden.
enum CellCode : quint8 {
    CellFree = 0,
    // 1..5: a ball of that colour
    GiftClearHoles = 10,
    GiftLife3 = 11,
    GiftLife5 = 12,
    GiftTenHoles = 13,
    GiftPoints = 14,
    GiftChoice = 15,
    GiftCrate = 16,
};

constexpr int BoardSize = 10;
constexpr int ColorCount = 5;
constexpr int BallsPerColor = 5;
constexpr int NoPicture = -1;

constexpr bool isBall(quint8 code) { return code >= 1 && code <= ColorCount; }
constexpr bool isGift(quint8 code) { return code >= GiftClearHoles && code <= GiftCrate; }

// Index into the board's picture list: balls 0..4, gifts 5..11.
constexpr int ballPicture(int colour) { return colour - 1; }
constexpr int giftPicture(int code) { return code - 5; }
