/*
 * Checks the rules for placing a new score and inserting it into the ten-place list, in memory and
 * without files. findPlace turns a score into a place from 1 to 10, or 0 for none, and insertEntry
 * puts an entry at a given place, moves the rest down and drops the last. The tests start from a
 * default list whose points fall from 10000 to 1000 in steps of 1000. Most give the entries the
 * names B1 to B10, so the order after an insertion can be read from the names.
 */
#include "records/HallOfFameFile.h"
#include "records/HallOfFameRules.h"

#include "TestFiles.h"

#include <QTest>

namespace {

// Two different days: the numbered list is built for EarlierDay, while inserted entries carry
// their own date.
const QDate Today(2000, 1, 1);
const QDate EarlierDay(1999, 6, 15);

// The default list, each entry told apart by its name.
HallOfFame numberedDefaults()
{
    HallOfFame table = defaultHallOfFame(EarlierDay);
    for (int place = 1; place <= HallOfFameSize; ++place)
        table[place - 1].name = QStringLiteral("B%1").arg(place);
    return table;
}

HallOfFameEntry newEntry(const QString& name, double points, QDate date, quint16 moves, quint16 holes, quint16 gifts)
{
    // The values follow the order of the fields in HallOfFameEntry. Moves, holes and gifts have
    // the same type, so the compiler would not notice if two of them were swapped.
    return {name, points, dateToDays(date), moves, holes, gifts};
}

}  // namespace

class RulesTest : public QObject {
    Q_OBJECT

private slots:
    void findPlace_data();
    void findPlace();
    void zeroNeverPlacesEvenAmongZeroEntries();
    void insertEntryShiftsTheRestDown_data();
    void insertEntryShiftsTheRestDown();
    void insertAtPlaceSixGolden();
    void insertOutsideThePlacesChangesNothing_data();
    void insertOutsideThePlacesChangesNothing();
    void nameCutTo25Characters_data();
    void nameCutTo25Characters();
};

void RulesTest::findPlace_data()
{
    QTest::addColumn<qint32>("score");
    QTest::addColumn<int>("place");
    QTest::newRow("last entry's score") << 1000 << 10;
    QTest::newRow("just below the list") << 999 << 0;
    // Place 6 holds 5000 itself: an equal score goes ahead of the entry that already has it. With
    // 9999 the first place stays out of reach and the answer is 2.
    QTest::newRow("middle") << 5000 << 6;
    QTest::newRow("just below the first") << 9999 << 2;
    QTest::newRow("equal to the first") << 10000 << 1;
    QTest::newRow("above the first") << 2147483647 << 1;
    QTest::newRow("zero") << 0 << 0;
}

void RulesTest::findPlace()
{
    QFETCH(qint32, score);
    QFETCH(int, place);
    // The leading :: is needed, because inside the class the plain name means the test slot.
    QCOMPARE(::findPlace(score, numberedDefaults()), place);
}

void RulesTest::zeroNeverPlacesEvenAmongZeroEntries()
{
    HallOfFame table = numberedDefaults();
    // Places 6 to 10 now have 0 points and place 5 still has 6000. A score of 0 equals those
    // entries but gets no place, while 1 beats them and gets place 6.
    for (int place = 6; place <= HallOfFameSize; ++place)
        table[place - 1].points = 0;
    QCOMPARE(::findPlace(0, table), 0);
    QCOMPARE(::findPlace(1, table), 6);
}

void RulesTest::insertEntryShiftsTheRestDown_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("first") << 1 << QStringList{"New", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9"};
    QTest::newRow("sixth") << 6 << QStringList{"B1", "B2", "B3", "B4", "B5", "New", "B6", "B7", "B8", "B9"};
    // At place 10 only B10 is replaced. In the other rows B10 falls off the end as well, so the
    // list keeps its length.
    QTest::newRow("last, no shift") << 10 << QStringList{"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9", "New"};
}

void RulesTest::insertEntryShiftsTheRestDown()
{
    QFETCH(int, place);
    QFETCH(QStringList, names);
    HallOfFame table = numberedDefaults();
    // insertEntry goes by the place alone: 4321 points are put at place 1 above 10000 without
    // complaint. The caller has to take the place from findPlace to keep the list sorted.
    insertEntry(table, place, newEntry(QStringLiteral("New"), 4321, Today, 12, 9, 3));

    QStringList actual;
    for (const HallOfFameEntry& entry : table)
        actual << entry.name;
    QCOMPARE(actual, names);
    // A moved entry travels whole, not just its name: the one below the new
    // entry is the one that held its place.
    if (place < HallOfFameSize)
        QCOMPARE(table[place].points, double((11 - place) * 1000));

    // Place counts from 1, so the new entry is at index place - 1 and the entry checked above, at
    // index place, is the one below it. At place 10 that index would lie past the end.
    const HallOfFameEntry& entry = table[place - 1];
    QCOMPARE(entry.points, 4321.0);
    QCOMPARE(entry.date, dateToDays(Today));
    QCOMPARE(entry.moves, quint16(12));
    QCOMPARE(entry.holes, quint16(9));
    QCOMPARE(entry.gifts, quint16(3));
}

void RulesTest::insertAtPlaceSixGolden()
{
    HallOfFame table = defaultHallOfFame(Today);
    const QByteArray before = encodeHallOfFame(table);
    insertEntry(table, 6, newEntry(QStringLiteral("Kő Ödön"), 5000, QDate(2000, 1, 11), 200, 37, 255));

    // The name part takes 26 bytes: a length of 7, seven characters and 18 zeros. Groups of 6, 8
    // and 8 bytes follow, 48 in all. The last group starts with 200, 37 and 255, low byte first:
    // C8 00, 25 00, FF 00.
    const QByteArray newRecord = hexBytes("07 4B F5 20 D6 64 F6 6E") + QByteArray(18, '\0')
                                 + hexBytes("8D 00 00 00 40 1C"
                                            "00 00 00 00 00 D7 E1 40"
                                            "C8 00 25 00 FF 00 00 00");
    const int r = HallOfFameRecordSize;
    // The first five records stay, the new one follows, and the old places 6 to 9 move down one.
    // The old tenth record is left out, so the size remains 480 bytes.
    const QByteArray expected = before.left(5 * r) + newRecord + before.mid(5 * r, 4 * r);
    QCOMPARE(encodeHallOfFame(table), expected);
}

void RulesTest::insertOutsideThePlacesChangesNothing_data()
{
    QTest::addColumn<int>("place");
    // 0 is what findPlace gives for a score that does not place, so that result can be passed on
    // to insertEntry unchecked.
    QTest::newRow("none") << 0;
    QTest::newRow("past the end") << 11;
}

void RulesTest::insertOutsideThePlacesChangesNothing()
{
    QFETCH(int, place);
    HallOfFame table = numberedDefaults();
    // 50000 points would beat the whole list, so only the place can be the reason that nothing
    // changes.
    insertEntry(table, place, newEntry(QStringLiteral("New"), 50000, Today, 1, 1, 1));
    QCOMPARE(encodeHallOfFame(table), encodeHallOfFame(numberedDefaults()));
}

void RulesTest::nameCutTo25Characters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    const QString name25 = QStringLiteral("Árvíztűrő tükörfúrógép 12");
    QTest::newRow("30 characters") << name25 + QStringLiteral("34567") << name25;
    QTest::newRow("exactly 25") << name25 << name25;
    QTest::newRow("short") << QStringLiteral("Ödön") << QStringLiteral("Ödön");
    // The emoji takes two UTF-16 units, so the stored name has 25 characters but a QString size of
    // 26. Cutting at 25 units would leave half of the pair.
    const QString emoji = QStringLiteral("😀");
    QTest::newRow("25th outside the basic plane, not split")
        << QString(24, 'a') + emoji + QStringLiteral("b") << QString(24, 'a') + emoji;
}

void RulesTest::nameCutTo25Characters()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    HallOfFame table = numberedDefaults();
    insertEntry(table, 1, newEntry(typed, 20000, Today, 0, 0, 0));
    // Looks at the table itself, not at encoded bytes: the name is cut when it is inserted, not
    // only when the list is saved.
    QCOMPARE(table[0].name, stored);
}

QTEST_GUILESS_MAIN(RulesTest)
#include "tst_records_rules.moc"
