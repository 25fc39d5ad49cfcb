#pragma once

#include "BoardText.h"
#include "engine/Game.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// Stands in for the windows: records what the game asks of them.
class FakeHost : public GameHost {
public:
    QStringList sounds;
    QMap<Option, bool> options;
    int frequency = 3;
    int pickedGift = 0;
    QList<int> prizes;
    QString nameAnswer;
    QList<NameDialogTexts> nameDialogs;
    QList<StatisticsTexts> statistics;
    int hallRefreshes = 0;
    std::function<void()> duringDialog;  // runs while a modal dialog would be open

    void playSound(const QString& name) override { sounds << name; }
    bool optionChecked(Option o) const override { return options.value(o, o != Option::asoha && o != Option::anelada); }
    int giftFrequency() const override { return frequency; }
    int chooseGift() override { dialogOpen(); return pickedGift; }
    void showPrize(int k) override { prizes << k; dialogOpen(); }
    QString askPlayerName(const NameDialogTexts& texts) override
    {
        nameDialogs << texts;
        dialogOpen();
        return nameAnswer;
    }
    void showStatistics(const StatisticsTexts& texts) override { statistics << texts; dialogOpen(); }
    void hallOfFameChanged() override { ++hallRefreshes; }

private:
    void dialogOpen()
    {
        if (duringDialog)
            duringDialog();
    }
};

// A game on its own temporary data folder, seeded from a counter instead of the clock.
struct EngineFixture {
    QTemporaryDir dir;
    FakeHost host;
    quint32 tick = 1;
    Game game{host};

    explicit EngineFixture(bool started = true)
    {
        game.dataDir = dir.path() + u'/';
        game.today = [] { return QDate(2026, 12, 22); };
        game.random = GameRandom([this] { return tick++; });
        if (started)
            game.FormCreate();
        host.sounds.clear();
    }

    void setBoard(const QStringList& rows) { layBoardText(game, rows); }
    void setOrder(std::array<quint8, 5> order, quint8 pos = 1) { setColorOrder(game, order, pos); }

    // Select the ball at from, then click the target.
    void move(int fromCol, int fromRow, int toCol, int toRow)
    {
        game.BoardButtonClick(fromCol, fromRow);
        game.BoardButtonClick(toCol, toRow);
    }

    int hiddenButtons() const
    {
        int n = 0;
        for (int col = 1; col <= BoardSize; ++col)
            for (int row = 1; row <= BoardSize; ++row)
                n += !game.view.cell(col, row).visible;
        return n;
    }

    std::array<int, 6> ballsPerColour() const
    {
        std::array<int, 6> count{};
        for (int col = 1; col <= BoardSize; ++col)
            for (int row = 1; row <= BoardSize; ++row)
                if (isBall(game.Board[col][row]))
                    ++count[game.Board[col][row]];
        return count;
    }
};

// Ten rows of free cells with the given cells filled in, for small boards written inline.
inline QStringList emptyRows()
{
    return QStringList(10, QStringLiteral(".........."));
}
