#pragma once

#include "engine/Cell.h"

#include <array>

// The cell code of every cell.
class Board {
public:
    quint8& operator[](Cell cell) { return codes_[cellIndex(cell)]; }
    quint8 operator[](Cell cell) const { return codes_[cellIndex(cell)]; }

    void clear() { codes_.fill(EmptyCell); }
    int count(quint8 code) const;

    // Visits every cell, columns in the outer loop and rows in the inner, both ascending:
    // the order in which the rules pass over the board.
    template <class Visit>
    void forEachCell(Visit visit) const
    {
        for (int col = 1; col <= BoardSize; ++col)
            for (int row = 1; row <= BoardSize; ++row)
                visit(Cell{col, row});
    }

    bool operator==(const Board&) const = default;

private:
    std::array<quint8, BoardSize * BoardSize> codes_{};
};
