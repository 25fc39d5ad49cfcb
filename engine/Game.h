#pragma once

#include "engine/FileProblemLog.h"
#include "engine/GameHost.h"
#include "engine/GameRandom.h"
#include "engine/GameState.h"
#include "engine/SoundEvents.h"
#include "records/DataFolder.h"
#include "records/FileError.h"
#include "records/GameInPlayKeeper.h"
#include "records/SettingsFile.h"

#include <QDate>
#include <QList>
#include <functional>
#include <optional>

// The game's rules, working on its state. Every command leaves the state consistent; what
// the player sees is derived from the state (GameView.h).
class Game {
public:
    Game(GameHost& host, const DataFolder& data);

    // Where the day and the random numbers come from; tests make them repeatable.
    void setToday(std::function<QDate()> today) { today_ = std::move(today); }
    void setRandom(GameRandom random) { random_ = std::move(random); }

    const GameState& state() const { return state_; }
    // Sets up a position by hand (tests, benchmarks).
    void setState(const GameState& state) { state_ = state; }

    // --- commands ---
    // The first game, set up before the settings are read, then the settings.
    void start();
    void newGame();
    void clickCell(Cell cell);
    void skipColour();
    void restart();  // ends the game at once, through the hall of fame, and starts the next

    void tickClock();
    void tickBlink();
    void tickGift();
    // Whether a gift tick now would bring a gift: the countdown has run out and a cell is free.
    bool giftCanArrive() const;
    // The life meter's colours follow its value again (the warning colours below 6).
    void updateLifeColours();

    void switchSound(bool on);
    void changeSettings(const Settings& settings) { state_.settings = settings; }
    void restoreDefaultSettings() { state_.settings = Settings::defaults(); }
    // WriteFailed tells the window that the file was begun but could not be written (a full
    // disk): the player may make room and try again.
    SettingsSave saveSettings();

    // Plays the event's sound when the master switch and the event's own setting allow it.
    void playSound(Sound sound);
    // Plays the event's sound when the master switch allows it.
    void previewSound(Sound sound);

    // What went wrong since the last call, each problem once (FileProblemLog).
    QList<FileProblem> takeProblems();

    // The game in play goes to its file, written off this thread, when it changed since it was
    // last kept: a move, a skip, a gift, a minute of the game's clock, or to the second at exit.
    // Only between commands: in the middle of one the state is no game to go on with.
    enum class ClockKeeping { ByTheMinute, ToTheSecond };
    void keepGameInPlay(ClockKeeping clock = ClockKeeping::ByTheMinute);
    // Returns once what was kept is on disk.
    void waitUntilKept();

    // A fresh number of moves and skips until the next gift.
    void drawGiftCountdown(int rarity);

private:
    int random(int n) { return random_.random(n); }
    Cell randomCell();

    void placeBalls();
    void drawColourOrder();
    void advanceTurn();
    void moveSelectedTo(Cell from, Cell to);
    // target: what the cell moved to holds, a gift or nothing.
    bool tryMove(Cell from, Cell to, quint8 target);
    void endGameForLackOfLife(Cell target);
    void finishGame();
    void endGame();
    GameStatistics statistics() const;

    void applyGift(quint8 code);
    void takeChoiceGift();
    void openCrate();
    void raiseLife(int amount);
    int countFreeCells() const;

    void loadSettings();
    // The game the file keeps replaces the new one, unless a running game plays it.
    void resumeGameInPlay();
    // A game that is over leaves no file behind.
    void dropGameInPlay();
    void readHallOfFame();  // the list as it is on disk, for the game that starts
    void saveHallOfFame(const std::optional<HallOfFameEntry>& entry);

    GameHost& host_;
    DataFolder data_;
    std::function<QDate()> today_ = [] { return QDate::currentDate(); };
    GameRandom random_;
    GameState state_;
    FileProblemLog problems_;
    // The count of games as the last save of the settings (or their reading) took it in; the
    // games played since are added to the file's count at the next save.
    quint16 gamesSaved_ = 0;
    GameInPlayKeeper keeper_;
    std::optional<GameInPlay> kept_;  // what the file was last given; none while a new game is unkept
};
