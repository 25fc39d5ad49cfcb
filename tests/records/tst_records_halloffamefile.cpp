/*
 * Checks loading and saving of the hall of fame against real files in a temporary folder. A test
 * puts a file, a directory or nothing at path(), calls loadHallOfFame or saveHallOfFame, then
 * compares the returned FileResult, the table and what is left on disk. Tables are mostly compared
 * as encoded bytes, ten records of 48 bytes, so one comparison covers the stored fields together.
 * The tests share only dir_, which init() replaces before each of them, so none depends on what
 * another left behind.
 */
#include "records/DataFolder.h"
#include "records/HallOfFameFile.h"

#include "RunAsNobody.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QDate Today(2024, 3, 15);

// What the table held before a load; entries a load leaves alone keep this.
HallOfFame previousTable()
{
    // Places count from 1 but the array from 0. Points and moves follow the place, 231 and 3 at
    // place 3, so an entry that was moved or overwritten can be told from one left alone.
    HallOfFame table;
    for (int place = 1; place <= HallOfFameSize; ++place) {
        HallOfFameEntry& entry = table[place - 1];
        entry.name = QStringLiteral("Előző %1").arg(place);
        entry.points = 77 * place;
        entry.moves = quint16(place);
    }
    return table;
}

// The entries at places first..last.
QByteArray entryBytes(const HallOfFame& table, int first, int last)
{
    // Both ends are included. A range whose last lies below its first gives no bytes, which the
    // short-file test relies on when no record is complete: places 1 to 0.
    QByteArray bytes;
    for (int place = first; place <= last; ++place)
        bytes += encodeHallOfFameEntry(table[place - 1]);
    return bytes;
}

}  // namespace

// QtTest runs private slots as tests, with two exceptions by name: init() runs before each test,
// and a slot ending in _data supplies the rows for the test it is named after.
class HallOfFameFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void missingFileIsCreatedWithDefaults();
    void savedListLoadsBack();
    void readOnlyFileIsReadNotReplaced();
    void unreadableFileIsAnErrorAndKept();
    void shortFileKeepsWhatWasRead_data();
    void shortFileKeepsWhatWasRead();
    void garbageLoadsAsMendedValues_data();
    void garbageLoadsAsMendedValues();
    void saveIntoReadOnlyDirectoryKeepsOldFile();
    void saveFailingMidwayKeepsOldFile();

private:
    // Worked out from dir_ at each call, so it needs init() to have run and differs from test to
    // test.
    QString path() const { return DataFolder(dir_->path()).hallOfFameFile(); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void HallOfFameFileTest::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder and what
    // a test left there. With data rows this happens before each row.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void HallOfFameFileTest::missingFileIsCreatedWithDefaults()
{
    HallOfFame table = previousTable();
    // The folder is still empty, so the load has to fill the table from the defaults and also
    // write the file. The expected list must be built with the same Today.
    const FileResult result = loadHallOfFame(path(), table, Today);
    QVERIFY2(result.ok(), qPrintable(describe(result)));

    const QByteArray defaults = encodeHallOfFame(defaultHallOfFame(Today));
    QCOMPARE(entryBytes(table, 1, HallOfFameSize), defaults);
    const QByteArray onDisk = readFile(path());
    QCOMPARE(onDisk.size(), 480);
    QCOMPARE(onDisk, defaults);
}

void HallOfFameFileTest::savedListLoadsBack()
{
    const FileResult saved = saveHallOfFame(path(), sampleHallOfFame());
    QVERIFY2(saved.ok(), qPrintable(describe(saved)));

    HallOfFame table = previousTable();
    const FileResult loaded = loadHallOfFame(path(), table, Today);
    QVERIFY2(loaded.ok(), qPrintable(describe(loaded)));
    // Names are compared as text first, since a mismatch there is easier to read than one among
    // 480 encoded bytes.
    for (int i = 0; i < HallOfFameSize; ++i)
        QCOMPARE(table[i].name, sampleHallOfFame()[i].name);
    QCOMPARE(entryBytes(table, 1, HallOfFameSize), encodeHallOfFame(sampleHallOfFame()));
}

void HallOfFameFileTest::readOnlyFileIsReadNotReplaced()
{
    const QByteArray stored = encodeHallOfFame(sampleHallOfFame());
    QVERIFY(writeFile(path(), stored));

    HallOfFame table = previousTable();
    // Declared outside the block so that the checks run after both guards are gone. They are
    // destroyed in reverse order, nobody before readOnly.
    FileResult result;
    {
        ReadOnlyDirectory readOnly(dir_->path());
        RunAsNobody nobody;
        result = loadHallOfFame(path(), table, Today);
    }
    QVERIFY2(result.ok(), qPrintable(describe(result)));
    QCOMPARE(entryBytes(table, 1, HallOfFameSize), stored);
    QCOMPARE(readFile(path()), stored);
}

void HallOfFameFileTest::unreadableFileIsAnErrorAndKept()
{
    // Permission bits do not stop root from reading; a directory in the
    // file's place does.
    QVERIFY(QDir(dir_->path()).mkdir(HallOfFameFileName));
    // With a file inside, the last check would notice if the load had removed the directory and
    // made it anew.
    const QString inside = QDir(path()).filePath("keep.txt");
    QVERIFY(writeFile(inside, "kept"));

    HallOfFame table = previousTable();
    const FileResult result = loadHallOfFame(path(), table, Today);
    QVERIFY(!result.ok());
    // The outer parentheses keep the commas within the braces from being taken for further macro
    // arguments.
    QCOMPARE(*result.problem, (FileProblem{FileProblem::Step::Open, DataFile::HallOfFameFile, path(), EISDIR, 0, {}}));
    // What the hall-of-fame window shows meanwhile: the default list, not blanks.
    QCOMPARE(encodeHallOfFame(table), encodeHallOfFame(defaultHallOfFame(Today)));
    QVERIFY(QFileInfo(path()).isDir());
    QCOMPARE(readFile(inside), QByteArray("kept"));
}

void HallOfFameFileTest::shortFileKeepsWhatWasRead_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("complete");
    // An existing file of no bytes counts as short, not as missing: the load reports it and leaves
    // it empty.
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("three records") << 3 * 48 << 3;
    QTest::newRow("three and a half") << 3 * 48 + 24 << 3;
    // 479 bytes hold 9 whole records, 432 bytes, and 47 bytes of the tenth, which is dropped
    // altogether.
    QTest::newRow("one byte short") << 479 << 9;
}

void HallOfFameFileTest::shortFileKeepsWhatWasRead()
{
    QFETCH(int, size);
    QFETCH(int, complete);
    const QByteArray stored = encodeHallOfFame(sampleHallOfFame()).left(size);
    QVERIFY(writeFile(path(), stored));

    HallOfFame table = previousTable();
    const FileResult result = loadHallOfFame(path(), table, Today);
    QVERIFY(!result.ok());
    QCOMPARE(*result.problem,
             (FileProblem{FileProblem::Step::Incomplete, DataFile::HallOfFameFile, path(), 0, complete, {}}));
    QCOMPARE(entryBytes(table, 1, complete), entryBytes(sampleHallOfFame(), 1, complete));
    // With three complete records, places 4 to 10 must still hold the earlier entries, neither
    // defaults nor part of a half-read record.
    QCOMPARE(entryBytes(table, complete + 1, HallOfFameSize),
             entryBytes(previousTable(), complete + 1, HallOfFameSize));
    QCOMPARE(readFile(path()), stored);
}

void HallOfFameFileTest::garbageLoadsAsMendedValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("all FF") << QByteArray(480, char(0xFF));
    // The fixed seed gives the same bytes on each run, so a failing row can be repeated. One
    // generator serves all three rows, so each continues the sequence where the last one stopped.
    QRandomGenerator random(20240315);
    for (int n = 1; n <= 3; ++n) {
        QByteArray bytes(480, '\0');
        for (char& b : bytes)
            b = char(random.bounded(256));
        QTest::newRow(qPrintable(QStringLiteral("random %1").arg(n))) << bytes;
    }
}

void HallOfFameFileTest::garbageLoadsAsMendedValues()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(writeFile(path(), bytes));

    HallOfFame table = previousTable();
    QVERIFY(loadHallOfFame(path(), table, Today).ok());
    for (const HallOfFameEntry& entry : table) {
        QVERIFY(entry.name.size() <= 25);
        // A NaN fails here too, because comparisons with it are false. The next check then demands
        // a whole number.
        QVERIFY(entry.points >= 0 && entry.points <= 2147483647.0);
        QCOMPARE(entry.points, double(pointsToInt(entry.points)));
    }
    // Values are mended in the table only; loading does not write them back.
    QCOMPARE(readFile(path()), bytes);
}

void HallOfFameFileTest::saveIntoReadOnlyDirectoryKeepsOldFile()
{
    const QByteArray old = encodeHallOfFame(sampleHallOfFame());
    QVERIFY(writeFile(path(), old));

    FileResult result;
    {
        ReadOnlyDirectory readOnly(dir_->path());
        RunAsNobody nobody;
        result = saveHallOfFame(path(), defaultHallOfFame(Today));
    }
    QVERIFY(!result.ok());
    // Although the file already exists, the save stops at the Create step, before any of the old
    // contents are touched.
    QCOMPARE(*result.problem,
             (FileProblem{FileProblem::Step::Create, DataFile::HallOfFameFile, path(), EACCES, 0, {}}));
    QCOMPARE(readFile(path()), old);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{HallOfFameFileName});
}

void HallOfFameFileTest::saveFailingMidwayKeepsOldFile()
{
    const QByteArray old = encodeHallOfFame(sampleHallOfFame());
    QVERIFY(writeFile(path(), old));

    FileResult result;
    {
        // 100 bytes is less than the 480 of a full list: two records and 4 bytes of the third
        // would fit, so the save fails partway.
        FileSizeLimit diskFull(100);
        if (!diskFull.active())
            QSKIP("no file size limit on this system");
        result = saveHallOfFame(path(), defaultHallOfFame(Today));
    }
    QVERIFY(!result.ok());
    QCOMPARE(result.problem->step, FileProblem::Step::Save);
    QCOMPARE(result.problem->error, QtFileCode ? EIO : EFBIG);  // Qt knows only that a write failed
    QCOMPARE(readFile(path()), old);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{HallOfFameFileName});
}

// Runs the tests under QCoreApplication, so no display is needed. The moc output is included after
// it because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(HallOfFameFileTest)
#include "tst_records_halloffamefile.moc"
