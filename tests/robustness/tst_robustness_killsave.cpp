#include "AlternatingContents.h"
#include "TestFiles.h"

#include "records/DataFolder.h"
#include "records/ReplaceFile.h"
#include "records/SaveLock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <optional>
#include <thread>

namespace {

constexpr int DefaultKills = 100;
constexpr quint32 Seed = 20240315;
// Each kill waits for 0 up to this many finished pairs of saves, then for a
// random delay about as long as a pair or two takes. Counting pairs keeps the
// kills spread over both versions also on a loaded machine, where time alone
// could run out before the loop gets anywhere.
constexpr int MaxPairsBeforeKill = 2;
constexpr int MaxDelayUs = 2000;
constexpr int ProcessWaitMs = 10'000;
// The live loop pauses between pairs, as a game does between saves, which gives the clean-up
// its chance at the lock.
constexpr int LivePauseMs = 2;
constexpr int LiveSavePairs = 40;
const QDate Today(2024, 3, 15);
const StoredSettings DefaultSettings{Settings::defaults(), 0};

// BIMBULA_KILLS asks for a longer run (bench/kill_save.sh).
int killCount()
{
    bool ok = false;
    const int kills = qEnvironmentVariableIntValue("BIMBULA_KILLS", &ok);
    return ok && kills > 0 ? kills : DefaultKills;
}

// Reads the loop's output until it has started and reported this many
// finished pairs of saves.
bool waitForProgress(QProcess& loop, int pairs)
{
    QByteArray output;
    while (!output.startsWith("saving\n") || output.count('.') < pairs) {
        if (!loop.waitForReadyRead(ProcessWaitMs))
            return false;
        output += loop.readAllStandardOutput();
    }
    return true;
}

std::optional<QByteArray> contentsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// A data file and what it may hold after a kill: what it held before the
// loop first ran, or either version the loop writes. Once there, it must
// never go missing again.
class WatchedFile {
public:
    WatchedFile(const QString& path, const QByteArray& version0, const QByteArray& version1)
        : path_(path), initial_(contentsOf(path)), versions_{version0, version1}, existed_(initial_.has_value())
    {
    }

    // Empty when the file is as allowed, otherwise what is wrong with it.
    QString check()
    {
        const std::optional<QByteArray> bytes = contentsOf(path_);
        if (!bytes)
            return existed_ ? QStringLiteral("%1 is gone").arg(path_) : QString();
        existed_ = true;
        for (int version = 0; version < 2; ++version) {
            if (*bytes == versions_[version]) {
                seen_[version] = true;
                return {};
            }
        }
        if (bytes == initial_)
            return {};
        return QStringLiteral("%1 holds %2 bytes of neither version: %3")
            .arg(path_)
            .arg(bytes->size())
            .arg(QString::fromLatin1(bytes->left(48).toHex(' ')));
    }

    bool sawBothVersions() const { return seen_[0] && seen_[1]; }

private:
    QString path_;
    std::optional<QByteArray> initial_;
    QByteArray versions_[2];
    bool existed_;
    bool seen_[2] = {false, false};
};

// Everything in the folder but the two data files.
QStringList strayNames(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeOne(QLatin1String(HallOfFameFileName));
    names.removeOne(QLatin1String(SettingsFileName));
    return names;
}

// A temporary file of either data file, the lock file, or one of the locks QLockFile takes to
// remove a stale one ("bimbula.lock.rmlock", and ".rmlock.rmlock" to remove a stale one of those).
bool isLeftBySave(const QString& name)
{
    if (isReplacementTemporary(name, QLatin1String(HallOfFameFileName))
        || isReplacementTemporary(name, QLatin1String(SettingsFileName)))
        return true;
    QString lock = QLatin1String(SaveLockName);
    while (name.startsWith(lock) && name != lock)
        lock += QStringLiteral(".rmlock");
    return name == lock;
}

}  // namespace

class KillDuringSaveTest : public QObject {
    Q_OBJECT

private slots:
    void everyKillLeavesAWholeFile_data();
    void everyKillLeavesAWholeFile();
    void cleanUpNeverTakesALiveTemporary();
};

void KillDuringSaveTest::everyKillLeavesAWholeFile_data()
{
    QTest::addColumn<bool>("filesAtStart");
    QTest::newRow("over existing files") << true;
    QTest::newRow("into an empty directory") << false;
}

void KillDuringSaveTest::everyKillLeavesAWholeFile()
{
    QFETCH(bool, filesAtStart);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString hallPath = DataFolder(dir.path()).hallOfFameFile();
    const QString settingsPath = DataFolder(dir.path()).settingsFile();
    if (filesAtStart) {
        QVERIFY(saveHallOfFame(hallPath, defaultHallOfFame(Today)).ok());
        QCOMPARE(writeSettingsFile(settingsPath, DefaultSettings), SettingsSave::Saved);
    }
    WatchedFile hall(hallPath, alternateHallOfFameBytes(0), alternateHallOfFameBytes(1));
    WatchedFile settings(settingsPath, alternateSettingsBytes(0), alternateSettingsBytes(1));

    QRandomGenerator random(Seed);
    const int kills = killCount();
    QElapsedTimer elapsed;
    elapsed.start();
    for (int kill = 1; kill <= kills; ++kill) {
        QProcess loop;
        loop.start(QStringLiteral(SAVE_LOOP_PATH), {dir.path()});
        const int pairs = int(random.bounded(MaxPairsBeforeKill + 1));
        QVERIFY2(waitForProgress(loop, pairs), qPrintable(loop.errorString() + ": " + loop.readAllStandardError()));
        const int delayUs = int(random.bounded(MaxDelayUs));
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
        QVERIFY2(loop.state() == QProcess::Running,
                 qPrintable("the save loop stopped: " + loop.readAllStandardError()));
        loop.kill();
        QVERIFY(loop.waitForFinished(ProcessWaitMs));
        QCOMPARE(loop.exitStatus(), QProcess::CrashExit);
        for (WatchedFile* file : {&hall, &settings}) {
            const QString wrong = file->check();
            QVERIFY2(
                wrong.isEmpty(),
                qPrintable(
                    QStringLiteral("kill %1, %2 µs after %3 pairs: %4").arg(kill).arg(delayUs).arg(pairs).arg(wrong)));
        }
    }
    qInfo("%d kills in %lld ms", kills, elapsed.elapsed());
    // Otherwise the kills all hit the same moment and proved little.
    QVERIFY(hall.sawBothVersions());
    QVERIFY(settings.sawBothVersions());

    // A kill between writing and renaming leaves a temporary file behind, one while holding the
    // lock leaves the lock file. Temporaries have a fresh random name each time, so they never
    // stand in the way of a later save, and the lock's holder is gone, so it is taken at once.
    QStringList strays = strayNames(dir.path());
    for (const QString& name : strays)
        QVERIFY2(isLeftBySave(name), qPrintable(name));
    qInfo("%lld files left behind by the kills", qlonglong(strays.size()));
    // A game's start clears up all of it.
    removeStaleTemporaries(dir.path(), {QLatin1String(HallOfFameFileName), QLatin1String(SettingsFileName)});
    strays = strayNames(dir.path());
    qInfo("%lld stray files after the start-up clean-up", qlonglong(strays.size()));
    QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QStringLiteral(", "))));

    const HallOfFame after = defaultHallOfFame(Today.addDays(1));
    const FileResult saved = saveHallOfFame(hallPath, after);
    QVERIFY2(saved.ok(), qPrintable(describe(saved)));
    QCOMPARE(contentsOf(hallPath).value_or(QByteArray()), encodeHallOfFame(after));
    QCOMPARE(writeSettingsFile(settingsPath, DefaultSettings), SettingsSave::Saved);
    QCOMPARE(contentsOf(settingsPath).value_or(QByteArray()), encodeSettingsFile(DefaultSettings));
}

// Another game saves over and over while this one starts again and again. Its temporary file is
// there for much of the time, and removing it would fail its rename and stop the loop; a stale
// one planted before each start goes whenever the clean-up gets the lock.
void KillDuringSaveTest::cleanUpNeverTakesALiveTemporary()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString planted = QDir(dir.path()).filePath(temporaryName(QStringLiteral("HISCORE.DAT.Stalex.tmp")));
    QProcess loop;
    loop.start(QStringLiteral(SAVE_LOOP_PATH), {dir.path(), QString::number(LivePauseMs)});
    QVERIFY2(waitForProgress(loop, 1), qPrintable(loop.errorString() + ": " + loop.readAllStandardError()));
    QByteArray output;
    bool cleared = false;
    while (output.count('.') < LiveSavePairs && loop.state() == QProcess::Running) {
        if (!QFile::exists(planted))
            QVERIFY(QFile(planted).open(QIODevice::WriteOnly));
        removeStaleTemporaries(dir.path(), {QLatin1String(HallOfFameFileName), QLatin1String(SettingsFileName)});
        cleared = cleared || !QFile::exists(planted);
        loop.waitForReadyRead(0);
        output += loop.readAllStandardOutput();
    }
    QVERIFY2(loop.state() == QProcess::Running, qPrintable("the save loop stopped: " + loop.readAllStandardError()));
    QVERIFY2(cleared, "the clean-up never got the lock");
    loop.kill();
    QVERIFY(loop.waitForFinished(ProcessWaitMs));
}

QTEST_GUILESS_MAIN(KillDuringSaveTest)
#include "tst_robustness_killsave.moc"
