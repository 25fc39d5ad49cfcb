#include "engine/Game.h"

#include "records/ProgramDir.h"

Game::Game(GameHost& host) : dataDir(ProgramDir()), host(host) {}

// Steps of the main window's creation that are not about widgets.
void Game::FormCreate()
{
    GameNumber = 0;
    NewGame();
    SoundOn = true;
    view.soundButtonPressed = true;
    LastPlayerName.clear();
    TotalHours = TotalMinutes = TotalSeconds = 0;
    LoadSettings();
}

void Game::SetDefaultValues()
{
    const SettingsWords defaults = defaultSettingsWords();
    std::copy(defaults.begin(), defaults.begin() + GameNumberWord, Settings.begin());
}

void Game::LoadSettings()
{
    const SettingsRead file = readSettingsFile(settingsPath());
    if (!file.opened) {
        SetDefaultValues();
        return;
    }
    std::copy(file.words.begin(), file.words.begin() + GameNumberWord, Settings.begin());
    view.backgroundVisible = settingOn(Settings[SetBackground]);
    SoundOn = settingOn(Settings[SetSoundFx]);
    view.soundButtonPressed = SoundOn;
    view.blinkTimerRunning = settingOn(Settings[SetBlinkWarning]);
    view.statusBarVisible = settingOn(Settings[SetStatusBar]);
    drawGiftCountdown(Settings[GiftRarity]);
    GameNumber = file.words[GameNumberWord];
}

void Game::PlayFx(const QString& name)
{
    if (SoundOn)
        host.playSound(name);
}

QString Game::hiScorePath() const { return dataDir + QStringLiteral("HISCORE.DAT"); }
QString Game::settingsPath() const { return dataDir + QStringLiteral("settings.dat"); }

QStringList Game::takeErrors()
{
    QStringList errors;
    errors.swap(pendingErrors);
    return errors;
}
