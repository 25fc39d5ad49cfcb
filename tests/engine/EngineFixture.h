#pragma once

#include "BoardText.h"
#include "engine/Game.h"
#include "engine/GameView.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>

// Stands in for the windows: records what the game asks of them.
class FakeHost : public GameHost {
public:
    QStringList sounds;
    int pickedGift = 0;
    QList<quint8> prizes;
    QString nameAnswer;
    QList<NameRequest> nameRequests;
    QList<GameStatistics> statistics;
    int hallRefreshes = 0;
    std::function<void()> duringDialog;  // runs while a modal dialog would be open

    void playEffect(const QString& name) override { sounds << name; }
    int chooseGift() override
    {
        dialogOpen();
        return pickedGift;
    }
    void showPrize(quint8 gift) override
    {
        prizes << gift;
        dialogOpen();
    }
    QString askPlayerName(const NameRequest& request) override
    {
        nameRequests << request;
        dialogOpen();
        return nameAnswer;
    }
    void showStatistics(const GameStatistics& figures) override
    {
        statistics << figures;
        dialogOpen();
    }
    void hallOfFameChanged(const HallOfFame&) override { ++hallRefreshes; }

private:
    void dialogOpen()
    {
        if (duringDialog)
            duringDialog();
    }
};

// A started game on its own temporary data folder, seeded from a counter instead of the clock.
struct EngineFixture {
    QTemporaryDir dir;
    FakeHost host;
    quint32 tick = 1;
    Game game{host, DataFolder(dir.path())};

    explicit EngineFixture(bool started = true)
    {
        game.setToday([] { return QDate(2026, 12, 22); });
        game.setRandom(GameRandom([this] { return tick++; }));
        if (started)
            game.start();
        host.sounds.clear();
    }

    // A started game on the given board, colour 1 first unless the order says otherwise.
    explicit EngineFixture(const QStringList& rows, std::array<quint8, ColourCount> order = {1, 2, 3, 4, 5})
        : EngineFixture()
    {
        edit([&](GameState& s) {
            layBoardText(s, rows);
            setColourOrder(s, order);
        });
    }

    const GameState& state() const { return game.state(); }
    GameView view() const { return gameView(game.state()); }
    CellView cell(int col, int row) const { return view().cell({col, row}); }
    quint8 code(int col, int row) const { return state().board[{col, row}]; }

    void edit(const std::function<void(GameState&)>& change)
    {
        GameState s = game.state();
        change(s);
        game.setState(s);
    }
    void editSettings(const std::function<void(Settings&)>& change)
    {
        edit([&](GameState& s) { change(s.settings); });
    }

    // Selects the ball at from, then clicks the target.
    void move(int fromCol, int fromRow, int toCol, int toRow)
    {
        game.clickCell({fromCol, fromRow});
        game.clickCell({toCol, toRow});
    }

    std::array<int, ColourCount + 1> ballsPerColour() const
    {
        std::array<int, ColourCount + 1> count{};
        state().board.forEachCell([&](Cell c) {
            if (isBall(state().board[c]))
                ++count[state().board[c]];
        });
        return count;
    }
};

inline constexpr std::array<int, ColourCount + 1> FiveOfEach{0, 5, 5, 5, 5, 5};
