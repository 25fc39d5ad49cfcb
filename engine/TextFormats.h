#pragma once

#include "engine/GameState.h"

#include <QString>

// n in decimal, with zeros in front up to width characters.
QString zeroPad(quint16 n, quint16 width);

// The score label's text: at least six digits.
QString scoreText(qint32 score);

// "hh:mm:ss"
QString clockText(const PlayClock& clock);
