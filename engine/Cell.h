#pragma once

#include <QtGlobal>

constexpr int BoardSize = 10;
constexpr int ColourCount = 5;
constexpr int BallsPerColour = 5;
constexpr int BallCount = ColourCount * BallsPerColour;
// The cells that are not taken by a ball: free cells, gifts and holes.
constexpr int AvailableCells = BoardSize * BoardSize - BallCount;

// A cell of the board: col 1..10 from the left, row 1..10 from the top.
struct Cell {
    int col = 1;
    int row = 1;
    bool operator==(const Cell&) const = default;
};

// Where a cell stands in a table of all the cells, column by column.
constexpr int cellIndex(Cell cell)
{
    return (cell.col - 1) * BoardSize + (cell.row - 1);
}

// What a cell holds.
enum CellCode : quint8 {
    EmptyCell = 0,
    // 1..5: a ball of that colour
    Hole = 9,  // nothing may enter it again until the holes are cleared or a new game starts
    ClearHolesGift = 10,
    Life3Gift = 11,
    Life5Gift = 12,
    TenHolesGift = 13,
    PointsGift = 14,
    ChoiceGift = 15,
    CrateGift = 16,
};

constexpr int GiftKinds = CrateGift - ClearHolesGift + 1;
// The gifts with a fixed effect, which the choice gift and the crate hand out.
constexpr int FixedGifts = PointsGift - ClearHolesGift + 1;

constexpr bool isBall(quint8 code)
{
    return code >= 1 && code <= ColourCount;
}
constexpr bool isGift(quint8 code)
{
    return code >= ClearHolesGift && code <= CrateGift;
}

// The n-th gift, counting from 0: 0..6 for every kind, 0..4 for the fixed ones.
constexpr quint8 nthGift(int n)
{
    return quint8(ClearHolesGift + n);
}

// The board's twelve pictures: the balls 0..4, then the gifts 5..11.
constexpr int NoPicture = -1;
constexpr int ballPicture(int colour)
{
    return colour - 1;
}
constexpr int giftPicture(int code)
{
    return ColourCount + code - ClearHolesGift;
}
constexpr int PictureCount = ColourCount + GiftKinds;
