#include "engine/Game.h"

#include "records/HallOfFameFile.h"
#include "records/HallOfFameRules.h"

void Game::endGame()
{
    const int place = findPlace(state_.score, state_.hallOfFame);
    if (place >= 1) {
        playSound(Sound::HallOfFamePlace);
        const NameRequest request{state_.lastPlayerName, state_.score, place};
        state_.lastPlayerName = host_.askPlayerName(request);
        std::optional<HallOfFameEntry> entry;
        if (!state_.lastPlayerName.isEmpty())
            entry = HallOfFameEntry{state_.lastPlayerName, double(state_.score), dateToDays(today_()),
                                    state_.moveCount,      state_.holesMade,     state_.giftsTaken};
        saveHallOfFame(entry);
        host_.hallOfFameChanged(state_.hallOfFame);
    } else if (state_.life == 0) {
        host_.showStatistics(statistics());
    }
}

GameStatistics Game::statistics() const
{
    return {state_.gameNumber, state_.score, state_.moveCount, state_.holesOnBoard, state_.holesMade, state_.gameTime};
}

void Game::readHallOfFame()
{
    HallOfFame table = state_.hallOfFame;
    FileResult result;
    host_.runFileTask([&result, &table, path = data_.hallOfFameFile(), today = today_()] {
        result = ::loadHallOfFame(path, table, today);
    });
    state_.hallOfFame = table;
    problems_.record(result, DataFile::HallOfFameFile);
    if (!result.ok())
        return;
    // A score of 0 never enters the list, so the lowest score that does is 1.
    state_.hallOfFameFigures = HallOfFameFigures{pointsToInt(table.front().points),
                                                 std::max(1, pointsToInt(table.back().points))};
}

// The place is taken in the list as it is on disk at the save, not as this game read it: another
// game on the same folder may have entered a result meanwhile, and it stays.
void Game::saveHallOfFame(const std::optional<HallOfFameEntry>& entry)
{
    HallOfFame table = state_.hallOfFame;
    FileResult result;
    host_.runFileTask([&result, &table, &entry, path = data_.hallOfFameFile(), today = today_()] {
        result = saveHallOfFameEntry(path, table, entry, today);
    });
    state_.hallOfFame = table;
    problems_.record(result, DataFile::HallOfFameFile);
}
