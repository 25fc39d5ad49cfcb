#include "engine/Game.h"

void PlayClock::tick()
{
    ++seconds;
    if (seconds >= 60) {
        seconds = 0;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes = 0;
        ++hours;
    }
}

void Game::tickClock()
{
    state_.totalTime.tick();
    state_.gameTime.tick();
    state_.status = state_.statusReading();
}

// While the meter is low it alternates between the warning and the normal colours.
void Game::tickBlink()
{
    if (state_.lifeLow())
        state_.lifeWarningLit = state_.blinkPhase;
    state_.blinkPhase = !state_.blinkPhase;
}

void Game::updateLifeColours()
{
    state_.lifeWarningLit = state_.lifeLow();
}
