// robust_play_loop DIRECTORY SEED KEEP_EVERY: plays the game on DIRECTORY until it is killed,
// the way a player's commands reach it: random moves, skips, gifts, clock ticks, new games,
// each kept once it is done. One line for each thing the test needs to follow:
//   found HEX|none|unusable   what the file held before the game started
//   start HEX                 the game the start set up
//   state HEX                 the game after a command, handed over to be kept
//   ending                    a game is ending: its file may go from now on
//   ended                     the command ended a game, whose file is gone by now
//   kept HEX|none             every KEEP_EVERY commands: what the file holds once it is written
// HEX is the game as the file keeps it, keeper 0.

#include "engine/Game.h"
#include "engine/GameInPlayState.h"
#include "records/GameInPlayFile.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A test that dies before killing the loop must not leave it running.
constexpr qint64 MaxRunMs = 60'000;

void say(const char* what, const QByteArray& hex = {});

// Answers every dialog at once; tells when a game ends: only then do these dialogs come.
class QuickHost : public GameHost {
public:
    explicit QuickHost(QRandomGenerator& random) : random_(random) {}
    bool ended = false;

    void playEffect(const QString&) override {}
    int chooseGift() override { return int(random_.bounded(FixedGifts)); }
    void showPrize(quint8) override {}
    QString askPlayerName(const NameRequest&) override
    {
        ending();
        return random_.bounded(2) ? QStringLiteral("Teszt Elek") : QString();
    }
    void showStatistics(const GameStatistics&) override { ending(); }
    void hallOfFameChanged(const HallOfFame&) override {}

    void ending()
    {
        ended = true;
        say("ending");
    }

private:
    QRandomGenerator& random_;
};

void say(const char* what, const QByteArray& hex)
{
    if (hex.isEmpty())
        std::printf("%s\n", what);
    else
        std::printf("%s %s\n", what, hex.constData());
    std::fflush(stdout);
}

QByteArray hexOf(const GameInPlay& game)
{
    return encodeGameInPlay({game, 0}).toHex();
}

QByteArray fileContents(const QString& path)
{
    const GameInPlayRead read = readGameInPlayFile(path);
    if (read.outcome == GameInPlayRead::Missing)
        return "none";
    if (read.outcome != GameInPlayRead::Read)
        return "unusable";
    return hexOf(read.stored.game);
}

struct Move {
    Cell from, to;
};

bool onBoard(Cell c)
{
    return c.col >= 1 && c.col <= BoardSize && c.row >= 1 && c.row <= BoardSize;
}

// Every step and jump the colour to move can make.
std::vector<Move> movesOf(const GameState& s)
{
    std::vector<Move> moves;
    const quint8 colour = s.currentColour();
    const auto enterable = [&](Cell c) { return onBoard(c) && (s.board[c] == EmptyCell || isGift(s.board[c])); };
    s.board.forEachCell([&](Cell from) {
        if (s.board[from] != colour)
            return;
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr) {
                const Cell step{from.col + dc, from.row + dr};
                if ((dc || dr) && enterable(step))
                    moves.push_back({from, step});
                const Cell jump{from.col + 2 * dc, from.row + 2 * dr};
                if ((dc || dr) && enterable(jump) && s.board[step] == colour)
                    moves.push_back({from, jump});
            }
    });
    return moves;
}

// True for a new game, which ends the one in play.
bool playOne(Game& game, QRandomGenerator& random)
{
    const quint32 dice = random.bounded(100);
    if (dice < 2) {
        say("ending");
        game.restart();
        return true;
    }
    if (dice < 12) {
        game.skipColour();
    } else if (dice < 20) {
        game.tickGift();
    } else if (dice < 25) {
        for (quint32 ticks = random.bounded(1, 70); ticks > 0; --ticks)
            game.tickClock();
    } else if (dice < 30) {
        game.clickCell({int(random.bounded(1, BoardSize + 1)), int(random.bounded(1, BoardSize + 1))});
    } else {
        const std::vector<Move> moves = movesOf(game.state());
        if (moves.empty()) {
            game.skipColour();
            return false;
        }
        const Move& move = moves[random.bounded(quint32(moves.size()))];
        game.clickCell(move.from);
        game.clickCell(move.to);
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fputs("usage: robust_play_loop DIRECTORY SEED KEEP_EVERY\n", stderr);
        return 2;
    }
    const DataFolder folder(QString::fromLocal8Bit(argv[1]));
    QRandomGenerator random(quint32(std::strtoul(argv[2], nullptr, 10)));
    const int keepEvery = std::max(1, std::atoi(argv[3]));

    say("found", fileContents(folder.gameInPlayFile()));
    QuickHost host(random);
    Game game(host, folder);
    game.start();
    game.takeProblems();
    say("start", hexOf(gameInPlayOf(game.state())));

    QElapsedTimer running;
    running.start();
    for (int command = 1; running.elapsed() < MaxRunMs; ++command) {
        host.ended = false;
        const bool restarted = playOne(game, random);
        game.keepGameInPlay();
        if (host.ended || restarted)
            say("ended");
        say("state", hexOf(gameInPlayOf(game.state())));
        if (command % keepEvery == 0) {
            game.waitUntilKept();
            say("kept", fileContents(folder.gameInPlayFile()));
        }
        game.takeProblems();
    }
    return 0;
}
