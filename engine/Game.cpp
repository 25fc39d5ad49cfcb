#include "engine/Game.h"

#include "records/SaveLock.h"

Game::Game(GameHost& host, const DataFolder& data) : host_(host), data_(data), keeper_(data.gameInPlayFile()) {}

void Game::start()
{
    // What saves killed halfway left of the data files; never a temporary another game is writing.
    FileResult cleaned;
    host_.runFileTask([&cleaned, folder = data_.path()] {
        cleaned = removeStaleTemporaries(folder, {QLatin1String(HallOfFameFileName), QLatin1String(SettingsFileName),
                                                  QLatin1String(GameInPlayFileName)});
    });
    problems_.record(cleaned, DataFile::SaveLockFile);
    state_.gameNumber = 0;
    newGame();
    state_.lastPlayerName.clear();
    state_.totalTime = {};
    loadSettings();
    resumeGameInPlay();
}

void Game::loadSettings()
{
    SettingsLoad load;
    host_.runFileTask([&load, path = data_.settingsFile(), today = today_()] { load = loadSettingsFile(path, today); });
    problems_.record(load.result, DataFile::SettingsFile);
    gamesSaved_ = 0;
    if (!load.stored) {
        state_.settings = Settings::defaults();
        return;
    }
    state_.settings = load.stored->settings;
    drawGiftCountdown(state_.settings.giftRarity);
    state_.gameNumber = gamesSaved_ = load.stored->gameNumber;
}

SettingsSave Game::saveSettings()
{
    StoredSettings stored{state_.settings, state_.gameNumber};
    // The slider's position is what is kept.
    stored.settings.giftRarity = quint16(state_.settings.giftRarityInRange());
    // A game with a move counts once it ends; saving counts it already.
    if (state_.moveCount > 0)
        ++stored.gameNumber;
    // Another game on the folder may have counted its own games since; this one adds its new ones.
    // A resumed game goes on with the number it was kept with, which may lie below the count read
    // at the start when other games have counted theirs meanwhile: then this one has none to add.
    const auto newGames = quint16(stored.gameNumber > gamesSaved_ ? stored.gameNumber - gamesSaved_ : 0);
    FileResult result;
    host_.runFileTask([&result, &stored, newGames, path = data_.settingsFile(), today = today_()] {
        result = saveSettingsFile(path, stored, newGames, today);
    });
    // The player asked for this save, and hears of every failure.
    problems_.record(result, DataFile::SettingsFile, FileProblemLog::Repeat::EveryTime);
    if (result.ok()) {
        gamesSaved_ = stored.gameNumber;
        return SettingsSave::Saved;
    }
    return result.problem->step == FileProblem::Step::Save ? SettingsSave::WriteFailed : SettingsSave::CannotCreate;
}

void Game::switchSound(bool on)
{
    // The click is judged by the switch as it was: switching off clicks, switching on is silent.
    playSound(Sound::Click);
    state_.settings.soundEffects = on;
}

void Game::playSound(Sound sound)
{
    const SoundRule& rule = soundRule(sound);
    if (rule.gate && !(state_.settings.*rule.gate))
        return;
    previewSound(sound);
}

void Game::previewSound(Sound sound)
{
    if (state_.settings.soundEffects)
        host_.playEffect(QString::fromLatin1(soundRule(sound).effect));
}

QList<FileProblem> Game::takeProblems()
{
    // The keeper tells each of its problems once already.
    if (std::optional<FileProblem> keeping = keeper_.takeProblem())
        problems_.record({keeping, {}}, DataFile::GameInPlayFile, FileProblemLog::Repeat::EveryTime);
    return problems_.take();
}
