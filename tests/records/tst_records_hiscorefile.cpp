/*
 * Checks loadHiScores and saveHiScores against real files in a temporary folder. A test prepares
 * what stands at path(), makes the call, and then looks at three things: the FileResult, the table
 * in memory and the bytes on disk. The table is filled by previousTable() before a load, so
 * entries the load did not touch can be recognised, while storedTable() supplies the contents
 * written to disk. init() must run first, as it creates the folder that path() points into.
 */
#include "records/HiScoreFile.h"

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
HiScoreTable previousTable()
{
    // The table is indexed from 1 to HiScoreEntries, so the loops here start at 1 and include the
    // last index.
    HiScoreTable table;
    for (int i = 1; i <= HiScoreEntries; ++i) {
        table[i].PlayerName = QStringLiteral("Előző %1").arg(i);
        table[i].Points = 77 * i;
        table[i].Moves = quint16(i);
    }
    return table;
}

// A list unlike the defaults, with names that need the code page.
HiScoreTable storedTable()
{
    // Points fall from 55000 at entry 1 to 10000 at entry 10 while the other numbers rise, so
    // swapped entries or fields show up in the encoded bytes. The longest name has 17 characters,
    // within the 25 that a loaded name may have.
    HiScoreTable table;
    for (int i = 1; i <= HiScoreEntries; ++i) {
        table[i].PlayerName = QStringLiteral("Kőműves Űrsula %1").arg(i);
        table[i].Points = 60000 - 5000 * i;
        table[i].PlayDate = 45000 + i;
        table[i].Moves = quint16(100 + i);
        table[i].Holes = quint16(20 + i);
        table[i].Gifts = quint16(i);
    }
    return table;
}

QByteArray entryBytes(const HiScoreTable& table, int first, int last)
{
    // Records are joined in index order without a separator, so entries 1 to HiScoreEntries give
    // the same bytes as a whole encoded file. If first is above last the result is empty.
    QByteArray bytes;
    for (int i = first; i <= last; ++i)
        bytes += encodeHiScoreRecord(table[i]);
    return bytes;
}

} // namespace

// The slots under "private slots" are found and called by QtTest through the meta-object, which is
// why nothing here calls them. A _data slot must keep the name of its test plus the suffix, or the
// test finds no rows.
class HiScoreFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void missingFileIsCreatedWithDefaults();
    void savedListLoadsBack();
    void readOnlyFileIsReadNotReplaced();
    void unreadableFileIsAnErrorAndKept();
    void shortFileKeepsWhatWasRead_data();
    void shortFileKeepsWhatWasRead();
    void extraRecordsAreIgnoredAndDroppedBySave();
    void garbageLoadsAsMendedValues_data();
    void garbageLoadsAsMendedValues();
    void saveIntoReadOnlyDirectoryKeepsOldFile();
    void saveFailingMidwayKeepsOldFile();

private:
    QString path() const { return dir_->filePath(HiScoreFileName); }

    // Owns the folder of the current test; the folder is deleted with it.
    std::unique_ptr<QTemporaryDir> dir_;
};

void HiScoreFileTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    // A failure here makes QtTest skip the test itself, so no test works with a folder that could
    // not be created.
    QVERIFY(dir_->isValid());
}

void HiScoreFileTest::missingFileIsCreatedWithDefaults()
{
    // Starting from a table with other contents proves that the defaults come from the load and
    // were not there already.
    HiScoreTable table = previousTable();
    const FileResult result = loadHiScores(path(), table, Today);
    QVERIFY2(result.ok, qPrintable(result.error));

    const QByteArray defaults = encodeHiScores(defaultHiScores(Today));
    QCOMPARE(entryBytes(table, 1, HiScoreEntries), defaults);
    const QByteArray onDisk = readFile(path());
    QCOMPARE(onDisk.size(), 480);
    QCOMPARE(onDisk, defaults);
}

void HiScoreFileTest::savedListLoadsBack()
{
    const FileResult saved = saveHiScores(path(), storedTable());
    QVERIFY2(saved.ok, qPrintable(saved.error));

    HiScoreTable table = previousTable();
    const FileResult loaded = loadHiScores(path(), table, Today);
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    // storedTable() builds an equal table at each call, so it can be called again for the expected
    // values.
    for (int i = 1; i <= HiScoreEntries; ++i)
        QCOMPARE(table[i].PlayerName, storedTable()[i].PlayerName);
    QCOMPARE(entryBytes(table, 1, HiScoreEntries), encodeHiScores(storedTable()));
}

void HiScoreFileTest::readOnlyFileIsReadNotReplaced()
{
    const QByteArray stored = encodeHiScores(storedTable());
    QVERIFY(writeFile(path(), stored));

    HiScoreTable table = previousTable();
    // Has to outlive the block, since the file is read back only after nobody and then readOnly
    // have been destroyed.
    FileResult result;
    {
        ReadOnlyDirectory readOnly(dir_->path());
        UnprivilegedUser nobody;
        result = loadHiScores(path(), table, Today);
    }
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(entryBytes(table, 1, HiScoreEntries), stored);
    QCOMPARE(readFile(path()), stored);
}

void HiScoreFileTest::unreadableFileIsAnErrorAndKept()
{
    // Permission bits do not stop root from reading; a directory in the
    // file's place does.
    QVERIFY(QDir(dir_->path()).mkdir(HiScoreFileName));
    const QString inside = QDir(path()).filePath("keep.txt");
    QVERIFY(writeFile(inside, "kept"));

    HiScoreTable table = previousTable();
    const FileResult result = loadHiScores(path(), table, Today);
    QVERIFY(!result.ok);
    // Only the file name is looked for, so the rest of the message can be reworded without
    // breaking the test.
    QVERIFY(result.error.contains(HiScoreFileName));
    // When the file cannot be opened, the table keeps its earlier entries; no defaults are filled
    // in.
    QCOMPARE(encodeHiScores(table), encodeHiScores(previousTable()));
    QVERIFY(QFileInfo(path()).isDir());
    QCOMPARE(readFile(inside), QByteArray("kept"));
}

void HiScoreFileTest::shortFileKeepsWhatWasRead_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("complete");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("three records") << 3 * 48 << 3;
    // 168 bytes are three records and half of the fourth. Only whole records count, so the outcome
    // is the same as for 144 bytes.
    QTest::newRow("three and a half") << 3 * 48 + 24 << 3;
    QTest::newRow("one byte short") << 479 << 9;
}

void HiScoreFileTest::shortFileKeepsWhatWasRead()
{
    QFETCH(int, size);
    QFETCH(int, complete);
    const QByteArray stored = encodeHiScores(storedTable()).left(size);
    QVERIFY(writeFile(path(), stored));

    HiScoreTable table = previousTable();
    const FileResult result = loadHiScores(path(), table, Today);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(entryBytes(table, 1, complete), entryBytes(storedTable(), 1, complete));
    // For the empty file this covers entries 1 to 10, so the whole table must be unchanged.
    QCOMPARE(entryBytes(table, complete + 1, HiScoreEntries),
             entryBytes(previousTable(), complete + 1, HiScoreEntries));
    QCOMPARE(readFile(path()), stored);
}

void HiScoreFileTest::extraRecordsAreIgnoredAndDroppedBySave()
{
    HiScoreTable extra = storedTable();
    // The table has no index 11, so the eleventh record is made in entry 1 of a copy and encoded
    // by itself.
    extra[1].PlayerName = QStringLiteral("Tizenegyedik");
    const QByteArray ten = encodeHiScores(storedTable());
    // The file now has 11 records, 528 bytes. Loading must succeed with the first ten, and saving
    // must write exactly 480 bytes, so the surplus record is gone from disk.
    QVERIFY(writeFile(path(), ten + encodeHiScoreRecord(extra[1])));

    HiScoreTable table = previousTable();
    const FileResult loaded = loadHiScores(path(), table, Today);
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    QCOMPARE(entryBytes(table, 1, HiScoreEntries), ten);

    QVERIFY(saveHiScores(path(), table).ok);
    QCOMPARE(readFile(path()), ten);
}

void HiScoreFileTest::garbageLoadsAsMendedValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("all FF") << QByteArray(480, char(0xFF));
    // Seeded with a constant to make the rows the same on each run; the rows differ from each
    // other because they draw on one generator in turn.
    QRandomGenerator random(20240315);
    for (int n = 1; n <= 3; ++n) {
        QByteArray bytes(480, '\0');
        for (char& b : bytes)
            b = char(random.bounded(256));
        QTest::newRow(qPrintable(QStringLiteral("random %1").arg(n))) << bytes;
    }
}

void HiScoreFileTest::garbageLoadsAsMendedValues()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(writeFile(path(), bytes));

    HiScoreTable table = previousTable();
    QVERIFY(loadHiScores(path(), table, Today).ok);
    // The exact mended values are left open. What is required is a name of at most 25 characters
    // and whole points from 0 to 2147483647, whatever the bytes were.
    for (int i = 1; i <= HiScoreEntries; ++i) {
        QVERIFY(table[i].PlayerName.size() <= 25);
        QVERIFY(table[i].Points >= 0 && table[i].Points <= 2147483647.0);
        QCOMPARE(table[i].Points, double(pointsToInt(table[i].Points)));
    }
    // A load that mends values leaves the file as it was.
    QCOMPARE(readFile(path()), bytes);
}

void HiScoreFileTest::saveIntoReadOnlyDirectoryKeepsOldFile()
{
    const QByteArray old = encodeHiScores(storedTable());
    QVERIFY(writeFile(path(), old));

    FileResult result;
    {
        ReadOnlyDirectory readOnly(dir_->path());
        UnprivilegedUser nobody;
        result = saveHiScores(path(), defaultHiScores(Today));
    }
    QVERIFY(!result.ok);
    // The message must tell the user which file could not be saved.
    QVERIFY(result.error.contains(HiScoreFileName));
    QCOMPARE(readFile(path()), old);
    // A temporary file left under another visible name would appear here as a second entry.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{HiScoreFileName});
}

void HiScoreFileTest::saveFailingMidwayKeepsOldFile()
{
    const QByteArray old = encodeHiScores(storedTable());
    QVERIFY(writeFile(path(), old));

    FileResult result;
    {
        // A full list needs 480 bytes, so the save runs into the limit after it has started. The
        // guard ends with the block, before the old file is read back.
        FileSizeLimit diskFull(100);
        if (!diskFull.active())
            QSKIP("no file size limit on this system");
        result = saveHiScores(path(), defaultHiScores(Today));
    }
    QVERIFY(!result.ok);
    QCOMPARE(readFile(path()), old);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{HiScoreFileName});
}

// The .moc include has to follow the class definition, because the generated code refers to the
// class.
QTEST_GUILESS_MAIN(HiScoreFileTest)
#include "tst_records_hiscorefile.moc"
