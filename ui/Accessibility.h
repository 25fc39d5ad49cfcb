#pragma once

#include "engine/GameView.h"

#include <QString>

// What the windows tell assistive technology, in the game's language.

// "blue ball", "hole", "empty cell", a gift by its name.
QString cellContentName(const CellView& cell);

// "blue ball, selected, column 3, row 5"
QString cellAccessibleName(Cell cell, const CellView& view);

// The colour a ball picture shows: "blue".
QString colourName(int ballPicture);

// Gives the gauges and the status line interfaces of their own, once.
void registerAccessibleWidgets();
