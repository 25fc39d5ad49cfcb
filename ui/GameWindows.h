#pragma once

#include "engine/GameHost.h"
#include "records/DataFolder.h"
#include "sound/EffectPlayer.h"

#include <functional>
#include <memory>

class AboutDialog;
class GiftChoiceDialog;
class HallOfFameWindow;
class HelpDialog;
class MainWindow;
class NameDialog;
class PrizeDialog;
class SettingsDialog;
class SoundSink;
class StatisticsDialog;

// The windows of a running game. They are made once at start-up, in a fixed order: the main
// window first, which starts the first game, the settings dialog last. They go in the
// reverse order at exit.
//
// It is also what the game asks of the windows (its host). The game asks for a dialog only
// in a command, and the first command runs once every window is made.
class GameWindows : private GameHost {
public:
    // windowMade runs after the main window and after each of the next seven windows.
    GameWindows(SoundSink& sound, const DataFolder& dataFolder, const std::function<void()>& windowMade = {});
    ~GameWindows() override;

    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;

    MainWindow& main() { return *main_; }
    HallOfFameWindow& hallOfFame() { return *hallOfFame_; }
    AboutDialog& about() { return *about_; }
    NameDialog& name() { return *name_; }
    StatisticsDialog& statistics() { return *statistics_; }
    HelpDialog& help() { return *help_; }
    GiftChoiceDialog& giftChoice() { return *giftChoice_; }
    PrizeDialog& prize() { return *prize_; }
    SettingsDialog& settings() { return *settings_; }

private:
    void connectWindows();

    void playEffect(const QString& effectName) override;
    int chooseGift() override;
    void showPrize(quint8 gift) override;
    QString askPlayerName(const NameRequest& request) override;
    void showStatistics(const GameStatistics& statistics) override;
    void hallOfFameChanged(const HallOfFame& table) override;
    void runFileTask(const std::function<void()>& task) override;

    EffectPlayer effects_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<HallOfFameWindow> hallOfFame_;
    std::unique_ptr<AboutDialog> about_;
    std::unique_ptr<NameDialog> name_;
    std::unique_ptr<StatisticsDialog> statistics_;
    std::unique_ptr<HelpDialog> help_;
    std::unique_ptr<GiftChoiceDialog> giftChoice_;
    std::unique_ptr<PrizeDialog> prize_;
    std::unique_ptr<SettingsDialog> settings_;
};
