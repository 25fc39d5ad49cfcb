#pragma once

#include "engine/Game.h"
#include "engine/GameView.h"
#include "ui/Pictures.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class Announcer;
class BoardCell;
class BoardCursor;
class QAbstractButton;
class QMenu;
class QTimer;

namespace Ui {
class MainWindow;
}

// The game's window: the board, the side panel, the menus and the status line. It owns the
// game; every command and timer tick reaches the game through run().
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Builds the board and starts the first game, which reads both data files.
    MainWindow(GameHost& host, const DataFolder& dataFolder, QWidget* parent = nullptr);
    ~MainWindow() override;

    const Game& game() const { return game_; }
    const BoardPictures& pictures() const { return pictures_; }
    QAbstractButton* cellButton(Cell cell) const;
    Cell cursorCell() const;

    // The one way into the game: runs the command, shows what it changed, and once the
    // outermost command is done, tells the player what went wrong on the way.
    void run(const std::function<void(Game&)>& command);
    // The player's commands also tell assistive technology what they did, in the words of tell.
    using Telling = QString (*)(const GameState& before, const GameState& after);
    void runAndTell(const std::function<void(Game&)>& command, Telling tell);
    // A command that changes the settings: every change takes effect at once.
    void editSettings(const std::function<void(Settings&)>& edit);
    // Brings the window in line with the game; the windows that show settings follow on
    // settingsChanged().
    void render();
    void showProblems();
    void startTimers();

    // What the game's save met; its problems are shown by then.
    SettingsSave saveSettings();
    // Saves the settings and closes, unless writing them failed: then the game stays open, so
    // the player can make room and try again, or leave by the close box.
    void exitGame();
    void redrawColourOrder();
    // The board's background picture; the board draws it only through holes.
    QPixmap backgroundPicture() const;
    // The hall of fame was hidden: its button is released.
    void hallOfFameHidden();

signals:
    void hallOfFameToggled(bool shown);
    void settingsRequested();
    void helpRequested();
    void aboutRequested();
    void settingsChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr int GiftInterval = 2500;  // ms

    void createBoard();
    void createTimers();
    void connectCommands();
    void connectKeyboard();
    // What a click on the cell does; a hole takes none.
    void activateCell(Cell cell);
    void renderBoard(const GameView& view);
    void maskBackgroundToHoles(const GameView& view);
    void renderSidePanel(const GameView& view);
    void renderColourOrder(const GameView& view);
    void renderBlinkTimer(const GameView& view);
    static QString statusText(const StatusReading& reading);
    void renderGiftTimer();

    std::unique_ptr<Ui::MainWindow> ui_;
    Game game_;
    BoardPictures pictures_;
    std::array<BoardCell*, BoardSize * BoardSize> cells_{};
    BoardCursor* cursor_ = nullptr;
    Announcer* announcer_ = nullptr;
    QTimer* clockTimer_ = nullptr;
    QTimer* blinkTimer_ = nullptr;
    QTimer* giftTimer_ = nullptr;
    QElapsedTimer giftBeat_;  // since the timers started: the gift ticks fall on its 2.5-s beat
    QMenu* colourOrderMenu_ = nullptr;
    int runningCommands_ = 0;
    bool timersStarted_ = false;
    bool centred_ = false;
    std::optional<GameView> shown_;          // what the widgets show now, so a render touches only what changed
    std::optional<Settings> shownSettings_;  // what the other windows show, likewise
};
