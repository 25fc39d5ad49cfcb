#pragma once

#include "engine/GameState.h"

#include <QCoreApplication>
#include <QString>

// What the player hears once a command has run: its result in words, told from the game as it
// was before the command and as it is after. An empty text: nothing worth telling.
class Narration {
    Q_DECLARE_TR_FUNCTIONS(Narration)

public:
    // A click or a key on a cell: the selection, the move and what it took, or a new game.
    static QString cellAction(const GameState& before, const GameState& after);
    static QString skip(const GameState& before, const GameState& after);
    static QString restart(const GameState& before, const GameState& after);
    // A tick of the gift clock: the gift that came, and where.
    static QString giftArrival(const GameState& before, const GameState& after);

private:
    static QString move(const GameState& before, const GameState& after);
    static QString giftEffect(const GameState& before, const GameState& after, bool jump);
    static QString newGame(const GameState& after);
    static QString life(const GameState& state);
    static QString toMove(const GameState& state);
};
