#pragma once

#include "engine/GameView.h"

#include <QString>

// What the windows tell assistive technology, in Hungarian.

// "kék golyó", "lyuk", "üres mező", a gift by its name.
QString cellContentName(const CellView& cell);

// "kék golyó, kijelölve, 3. oszlop, 5. sor"
QString cellAccessibleName(Cell cell, const CellView& view);

// The colour a ball picture shows: "kék".
QString colourName(int ballPicture);

// Gives the gauges and the status line interfaces of their own, once.
void registerAccessibleWidgets();
