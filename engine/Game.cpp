#include "engine/Game.h"

#include "records/SaveLock.h"


Game::Game(GameHost& host, const DataFolder& data) : host_(host), data_(data), keeper_(data.gameInPlayFile()) {}

void Game::start()
{
    // What saves killed halfway left of the data files; never a temporary another game is writing.
    removeStaleTemporaries(data_.path(), {QLatin1String(HallOfFameFileName), QLatin1String(SettingsFileName),
                                          QLatin1String(GameInPlayFileName)});
    state_.gameNumber = 0;
    newGame();
    state_.lastPlayerName.clear();
    state_.totalTime = {};
    loadSettings();
    resumeGameInPlay();
}

void Game::loadSettings()
{
    const std::optional<StoredSettings> file = readSettingsFile(data_.settingsFile());
    if (!file) {
        state_.settings = Settings::defaults();
        return;
    }
    state_.settings = file->settings;
    drawGiftCountdown(state_.settings.giftRarity);
    state_.gameNumber = file->gameNumber;
}

SettingsSave Game::saveSettings()
{
    StoredSettings stored{state_.settings, state_.gameNumber};
    // The slider's position is what is kept.
    stored.settings.giftRarity = quint16(state_.settings.giftRarityInRange());
    // A game with a move counts once it ends; saving counts it already.
    if (state_.moveCount > 0)
        ++stored.gameNumber;
    int error = 0;
    const SettingsSave result = writeSettingsFile(data_.settingsFile(), stored, &error);
    if (result != SettingsSave::Saved) {
        const auto step = result == SettingsSave::CannotCreate ? FileProblem::Step::Create : FileProblem::Step::Save;
        problems_.append({step, DataFile::SettingsFile, data_.settingsFile(), error, 0});
    }
    return result;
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
    if (std::optional<FileProblem> keeping = keeper_.takeProblem())
        problems_.append(*keeping);
    QList<FileProblem> problems;
    problems.swap(problems_);
    return problems;
}
