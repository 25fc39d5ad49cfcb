// The game in play survives the program: kept after every command that changed it, resumed at
// the next start, dropped when the game is over.
#include "engine/Game.h"

#include "engine/GameInPlayState.h"

namespace {

// Anything but the clocks ticking on: the total clock and the game clock's seconds go on without
// a save, a minute of the game's clock does not.
bool changedBeyondTheSeconds(const GameInPlay& now, const GameInPlay& kept)
{
    GameInPlay compared = now;
    compared.totalTime = kept.totalTime;
    compared.gameTime.seconds = kept.gameTime.seconds;
    return compared != kept;
}

}  // namespace

void Game::resumeGameInPlay()
{
    const GameInPlayKeeper::Resumed resumed = keeper_.resume(isPlayable);
    if (resumed.problem)
        problems_.record({resumed.problem, {}}, DataFile::GameInPlayFile, FileProblemLog::Repeat::EveryTime);
    if (resumed.game) {
        resumeGame(state_, *resumed.game);
        updateLifeColours();
    }
    kept_ = gameInPlayOf(state_);
}

void Game::keepGameInPlay(ClockKeeping clock)
{
    const GameInPlay now = gameInPlayOf(state_);
    // A game that has just begun is kept from its first change.
    if (!kept_) {
        kept_ = now;
        return;
    }
    const bool changed = clock == ClockKeeping::ToTheSecond ? now != *kept_ : changedBeyondTheSeconds(now, *kept_);
    if (!changed)
        return;
    keeper_.keep(now);
    kept_ = now;
}

void Game::waitUntilKept()
{
    keeper_.waitUntilKept();
}

void Game::dropGameInPlay()
{
    if (const std::optional<FileProblem> problem = keeper_.drop())
        problems_.record({problem, {}}, DataFile::GameInPlayFile, FileProblemLog::Repeat::EveryTime);
    kept_.reset();
}
