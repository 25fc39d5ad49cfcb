#include "engine/Game.h"
#include "records/DataFolder.h"

#include "TestFiles.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <chrono>
#include <thread>

namespace {

constexpr int DefaultKills = 100;
constexpr quint32 Seed = 20261226;
// Each kill waits for 0 up to this many commands, then for a random delay about as long as a
// few commands and their saves take, so kills fall at the start, amid the commands and amid
// the saves alike, also on a loaded machine.
constexpr int MaxCommandsBeforeKill = 40;
constexpr int MaxDelayUs = 3000;
constexpr int ProcessWaitMs = 10'000;

// BIMBULA_KILLS asks for a longer run (bench/kill_game.sh).
int killCount()
{
    bool ok = false;
    const int kills = qEnvironmentVariableIntValue("BIMBULA_KILLS", &ok);
    return ok && kills > 0 ? kills : DefaultKills;
}

// What the file may hold after a kill, followed through the play loop's lines: any game handed
// over since the file was last seen whole, and nothing at all once a game has begun to end.
class KeptGames {
public:
    // Empty when contents ("none" or a game's hex) is allowed, otherwise what is wrong.
    QString check(const QByteArray& contents) const
    {
        if (contents == "none" ? noneAllowed_ : allowed_.contains(contents))
            return {};
        return QStringLiteral("the file holds %1, not one of the %2 games handed over since it was last seen%3")
            .arg(QString::fromLatin1(contents.left(80)))
            .arg(allowed_.size())
            .arg(noneAllowed_ ? QStringLiteral(" nor nothing") : QString());
    }
    void seen(const QByteArray& contents)
    {
        allowed_.clear();
        noneAllowed_ = contents == "none";
        if (!noneAllowed_)
            allowed_.insert(contents);
    }
    void handedOver(const QByteArray& game) { allowed_.insert(game); }
    // The file of a game that is ending may be gone at any moment.
    void ending() { noneAllowed_ = true; }
    void ended()
    {
        allowed_.clear();
        noneAllowed_ = true;
    }

private:
    QSet<QByteArray> allowed_;
    bool noneAllowed_ = true;  // the folder starts empty
};

// The moves, holes and life of a game's hex (the layout of the file).
struct Figures {
    int moves, holes, life;
};
Figures figuresOf(const QByteArray& hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    return {quint8(bytes[129]), quint8(bytes[126]), qFromLittleEndian<qint32>(bytes.constData() + 131)};
}

bool waitForCommands(QProcess& loop, QByteArray& output, int commands)
{
    while (output.count("\nstate ") < commands) {
        if (!loop.waitForReadyRead(ProcessWaitMs))
            return false;
        output += loop.readAllStandardOutput();
    }
    return true;
}

class NoDialogs : public GameHost {
    void playEffect(const QString&) override {}
    int chooseGift() override { return 0; }
    void showPrize(quint8) override {}
    QString askPlayerName(const NameRequest&) override { return {}; }
    void showStatistics(const GameStatistics&) override {}
    void hallOfFameChanged(const HallOfFame&) override {}
};

}  // namespace

class KillDuringPlayTest : public QObject {
    Q_OBJECT

private slots:
    void everyKillLeavesALastKeptGame_data();
    void everyKillLeavesALastKeptGame();
};

void KillDuringPlayTest::everyKillLeavesALastKeptGame_data()
{
    QTest::addColumn<int>("keepEvery");
    QTest::newRow("each command waited for") << 1;
    QTest::newRow("at full speed, looked at every 25 commands") << 25;
}

// The game is killed at random moments and started again on the same folder: it must start
// with the game of a command it had completed and handed over, whole, never an older one than
// the file last held, nor a mix; or with a new game where the last one ended.
void KillDuringPlayTest::everyKillLeavesALastKeptGame()
{
    QFETCH(int, keepEvery);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QRandomGenerator random(Seed);
    KeptGames kept;
    int resumed = 0, begunAnew = 0, ended = 0;
    const int kills = killCount();
    QElapsedTimer elapsed;
    elapsed.start();
    for (int kill = 1; kill <= kills; ++kill) {
        QProcess loop;
        loop.start(QStringLiteral(PLAY_LOOP_PATH),
                   {dir.path(), QString::number(random.generate()), QString::number(keepEvery)});
        QVERIFY2(loop.waitForStarted(ProcessWaitMs), qPrintable(loop.errorString()));
        QByteArray output;
        const int commands = int(random.bounded(MaxCommandsBeforeKill + 1));
        QVERIFY2(waitForCommands(loop, output, commands),
                 qPrintable(loop.errorString() + ": " + loop.readAllStandardError()));
        const int delayUs = int(random.bounded(MaxDelayUs));
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
        QVERIFY2(loop.state() == QProcess::Running,
                 qPrintable("the play loop stopped: " + loop.readAllStandardError()));
        loop.kill();
        QVERIFY(loop.waitForFinished(ProcessWaitMs));
        output += loop.readAllStandardOutput();

        const QString where =
            QStringLiteral("kill %1, %2 µs after %3 commands: ").arg(kill - 1).arg(delayUs).arg(commands);
        QByteArray found;
        for (const QByteArray& line : output.split('\n')) {
            const qsizetype space = line.indexOf(' ');
            const QByteArray what = space < 0 ? line : line.left(space);
            const QByteArray game = space < 0 ? QByteArray() : line.mid(space + 1);
            if (what == "found") {
                QVERIFY2(game != "unusable", qPrintable(where + "the file was broken"));
                const QString wrong = kept.check(game);
                QVERIFY2(wrong.isEmpty(), qPrintable(where + wrong));
                found = game;
            } else if (what == "start") {
                if (found == "none") {
                    const Figures fresh = figuresOf(game);
                    QVERIFY2(fresh.moves == 0 && fresh.holes == 0 && fresh.life == 10,
                             qPrintable(where + "no new game"));
                    ++begunAnew;
                } else {
                    QVERIFY2(game == found, qPrintable(where + "the game started is not the one the file held"));
                    ++resumed;
                }
                kept.seen(found);
            } else if (what == "state") {
                kept.handedOver(game);
            } else if (what == "ending") {
                kept.ending();
            } else if (what == "ended") {
                kept.ended();
                ++ended;
            } else if (what == "kept") {
                const QString wrong = kept.check(game);
                QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("kill %1, while playing: ").arg(kill) + wrong));
                kept.seen(game);
            }
        }
    }
    qInfo("%d kills in %lld ms: %d games resumed, %d begun anew, %d ended while playing", kills, elapsed.elapsed(),
          resumed, begunAnew, ended);
    // Otherwise the kills all hit the same moments and proved little.
    QVERIFY(resumed > kills / 10);
    QVERIFY(begunAnew > 0);
    QVERIFY(ended > 0);

    // A start clears up what the kills left: the saves' temporaries, the locks of games gone.
    {
        NoDialogs host;
        Game game(host, DataFolder(dir.path()));
        game.start();
    }
    QStringList rest = entries(dir.path());
    rest.removeOne(QLatin1String(HallOfFameFileName));
    rest.removeOne(QLatin1String(GameInPlayFileName));
    QVERIFY2(rest.isEmpty(), qPrintable(rest.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(KillDuringPlayTest)
#include "tst_robustness_killgame.moc"
