/*
 * Pins the stored form of the hall of fame byte by byte, from the six-byte real number through
 * names and dates to a whole file of ten records. Expected bytes are written out by hand as hex
 * text, so an encoder and a decoder that share one mistake cannot agree their way past a test.
 * Tables of limits and broken values then fix what reading must make of input no game would write.
 * The tests work in memory, share nothing but constants and can run in any order.
 */
#include "records/HallOfFame.h"
#include "records/HallOfFameFile.h"
#include "records/PlayerNames.h"
#include "records/Real48.h"

#include "TestFiles.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

const QDate NewYear2000(2000, 1, 1);
// Day 36526 as a little-endian IEEE double: the bytes from the end read 40 E1 D5 C0, which is 2^15
// times about 1.1147.
constexpr char NewYear2000Double[] = "00 00 00 00 C0 D5 E1 40";
constexpr qint32 MaxPoints = std::numeric_limits<qint32>::max();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

QByteArray real48Bytes(double value)
{
    const auto bytes = encodeReal48(value);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

// decodeReal48() gets a bare pointer without a length, so the hex text must give at least six
// bytes.
double decodeHex(const char* hex)
{
    const QByteArray bytes = hexBytes(hex);
    return decodeReal48(reinterpret_cast<const quint8*>(bytes.constData()));
}

// A record as it lies on disk: name length and bytes, zero padding, then the numbers.
QByteArray record(const QByteArray& name, const char* points, const char* date,
                  const char* counters = "00 00 00 00 00 00")
{
    // The parts add up to 48 bytes: 1 for the length, 25 for the name, 6 for the points, 8 for the
    // date, 6 for three 16-bit counters and 2 zeros. The name is given as stored bytes and must
    // not exceed 25, or the padding could no longer bring it to a fixed width. "B3" gives length 2
    // and 23 zeros.
    QByteArray bytes(1, char(name.size()));
    bytes += name;
    bytes += QByteArray(25 - name.size(), '\0');
    bytes += hexBytes(points) + hexBytes(date) + hexBytes(counters) + QByteArray(2, '\0');
    return bytes;
}

}  // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data has added;
// a slot without one runs once.
class FormatTest : public QObject {
    Q_OBJECT

private slots:
    void real48Golden_data();
    void real48Golden();
    void real48ZeroExponentMeansZero();
    void real48OutOfRange_data();
    void real48OutOfRange();
    void pointsToInt_data();
    void pointsToInt();
    void dates_data();
    void dates();
    void defaultFileGolden();
    void nameRoundTrip_data();
    void nameRoundTrip();
    void characterOutsideCodePageIsQuestionMark_data();
    void characterOutsideCodePageIsQuestionMark();
    void longNameStoredAs25Characters();
    void playerNameLength_data();
    void playerNameLength();
    void codePageAgreesWithTheSystemConverter();
    void damagedRecordIsMended_data();
    void damagedRecordIsMended();
};

void FormatTest::real48Golden_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("bytes");
    // The first byte is the exponent plus 129, the last holds the sign in its top bit and the
    // highest bits of the fraction, whose leading 1 is not stored. Here 8E is 142, so 2^13 = 8192,
    // and 1C 40 adds 0.220703125: 8192 * 1.220703125 = 10000.
    QTest::newRow("10000") << 10000.0 << hexBytes("8E 00 00 00 40 1C");
    QTest::newRow("1000") << 1000.0 << hexBytes("8A 00 00 00 00 7A");
    QTest::newRow("0") << 0.0 << hexBytes("00 00 00 00 00 00");
    QTest::newRow("1") << 1.0 << hexBytes("81 00 00 00 00 00");
    QTest::newRow("830") << 830.0 << hexBytes("8A 00 00 00 80 4F");
    // All 31 bits of the largest score fit the 39-bit fraction, so no score loses a point on disk.
    QTest::newRow("largest score") << double(MaxPoints) << hexBytes("9F 00 FE FF FF 7F");
    QTest::newRow("-1") << -1.0 << hexBytes("81 00 00 00 00 80");
    QTest::newRow("3.5") << 3.5 << hexBytes("82 00 00 00 00 60");
}

void FormatTest::real48Golden()
{
    QFETCH(double, value);
    QFETCH(QByteArray, bytes);
    // The bytes are the exact half of the check: QCOMPARE lets two doubles differ by a tiny
    // relative amount.
    QCOMPARE(real48Bytes(value), bytes);
    QCOMPARE(decodeReal48(reinterpret_cast<const quint8*>(bytes.constData())), value);
}

void FormatTest::real48ZeroExponentMeansZero()
{
    // Fraction and sign bits count for nothing once the exponent byte is 0, even when all the
    // others are set.
    QCOMPARE(decodeHex("00 FF 12 34 56 FF"), 0.0);
}

void FormatTest::real48OutOfRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("NaN") << NaN << hexBytes("00 00 00 00 00 00");
    QTest::newRow("too small") << 1e-300 << hexBytes("00 00 00 00 00 00");
    // Values beyond the range stop at the largest number of their sign, just under 2^127, instead
    // of wrapping to a small one. NaN and values too small for the exponent become plain zero.
    QTest::newRow("too large") << 1e300 << hexBytes("FF FF FF FF FF 7F");
    QTest::newRow("too large, negative") << -1e300 << hexBytes("FF FF FF FF FF FF");
    QTest::newRow("infinity") << Inf << hexBytes("FF FF FF FF FF 7F");
}

void FormatTest::real48OutOfRange()
{
    QFETCH(double, value);
    QFETCH(QByteArray, bytes);
    QCOMPARE(real48Bytes(value), bytes);
}

void FormatTest::pointsToInt_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<qint32>("expected");
    QTest::newRow("whole") << 10000.0 << 10000;
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4; adding a half and cutting
    // would give 3 for the first.
    QTest::newRow("half rounds to even, down") << 2.5 << 2;
    QTest::newRow("half rounds to even, up") << 3.5 << 4;
    QTest::newRow("below half") << 7.49 << 7;
    QTest::newRow("negative") << -5.0 << 0;
    QTest::newRow("NaN") << NaN << 0;
    QTest::newRow("infinity") << Inf << MaxPoints;
    QTest::newRow("beyond 32 bits") << 1e20 << MaxPoints;
    QTest::newRow("largest") << double(MaxPoints) << MaxPoints;
    // A double still holds 2147483646.5 exactly, and its even neighbour is the lower one. Rounding
    // must come out right here without the limit for large values stepping in.
    QTest::newRow("half below largest") << double(MaxPoints) - 0.5 << MaxPoints - 1;
}

void FormatTest::pointsToInt()
{
    QFETCH(double, points);
    QFETCH(qint32, expected);
    // The leading colons reach the function under test; without them the name would find this
    // slot.
    QCOMPARE(::pointsToInt(points), expected);
}

void FormatTest::dates_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<QDate>("date");
    QTest::newRow("day zero") << 0.0 << QDate(1899, 12, 30);
    QTest::newRow("2000-01-01") << 36526.0 << NewYear2000;
    QTest::newRow("time of day dropped") << 36526.75 << NewYear2000;
    // The fraction is cut toward zero, so -1.25 is one day before day zero. Rounding down would
    // give the 28th.
    QTest::newRow("before day zero") << -1.25 << QDate(1899, 12, 29);
    QTest::newRow("first date") << -693593.0 << QDate(1, 1, 1);
    QTest::newRow("last date") << 2958465.0 << QDate(9999, 12, 31);
    // Days outside the years 1 to 9999 give an invalid date, as do NaN and infinity. The range has
    // to be checked before any conversion to an integer, since 1e300 fits none.
    QTest::newRow("after last date") << 2958466.0 << QDate();
    QTest::newRow("far past") << -1e9 << QDate();
    QTest::newRow("huge") << 1e300 << QDate();
    QTest::newRow("NaN") << NaN << QDate();
    QTest::newRow("infinity") << Inf << QDate();
}

void FormatTest::dates()
{
    QFETCH(double, days);
    QFETCH(QDate, date);
    QCOMPARE(daysToDate(days), date);
    // Only a valid date has a day number to go back to, and it comes back without the time of day:
    // 36526.75 returns as 36526.
    if (date.isValid())
        QCOMPARE(dateToDays(date), std::trunc(days));
}

void FormatTest::defaultFileGolden()
{
    // The ten scores fall by 1000 from 10000 to 1000, in file order. Records follow each other
    // with no header or separator, so joining them gives the whole file.
    const char* points[] = {"8E 00 00 00 40 1C", "8E 00 00 00 A0 0C", "8D 00 00 00 00 7A", "8D 00 00 00 C0 5A",
                            "8D 00 00 00 80 3B", "8D 00 00 00 40 1C", "8C 00 00 00 00 7A", "8C 00 00 00 80 3B",
                            "8B 00 00 00 00 7A", "8A 00 00 00 00 7A"};
    QByteArray expected;
    for (const char* p : points)
        expected += record("B3", p, NewYear2000Double);
    QCOMPARE(encodeHallOfFame(defaultHallOfFame(NewYear2000)), expected);
}

void FormatTest::nameRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("ő and ű") << QStringLiteral("Kőműves Űrsula")
                             << hexBytes("4B F5 6D FB 76 65 73 20 DB 72 73 75 6C 61");
    QTest::newRow("capital Ő") << QStringLiteral("ŐS") << hexBytes("D5 53");
    QTest::newRow("empty") << QString() << QByteArray();
}

void FormatTest::nameRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, stored);
    HallOfFameEntry entry;
    entry.name = name;
    entry.points = 830;
    entry.date = 36526;
    entry.moves = 12;
    // Two different bytes show the byte order: 0x0304 must be stored as 04 03. The 65535 below
    // fills its counter to the limit.
    entry.holes = 0x0304;
    entry.gifts = 65535;
    const QByteArray bytes = encodeHallOfFameEntry(entry);
    // Decoding starts from bytes already compared with the handmade record, so a failure further
    // down lies in the reading.
    QCOMPARE(bytes, record(stored, "8A 00 00 00 80 4F", NewYear2000Double, "0C 00 04 03 FF FF"));

    const HallOfFameEntry back = decodeHallOfFameEntry(bytes.constData());
    QCOMPARE(back.name, name);
    QCOMPARE(back.points, entry.points);
    QCOMPARE(back.date, entry.date);
    QCOMPARE(back.moves, entry.moves);
    QCOMPARE(back.holes, entry.holes);
    QCOMPARE(back.gifts, entry.gifts);
}

void FormatTest::characterOutsideCodePageIsQuestionMark_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("check mark") << QStringLiteral("Ádám ✓") << QStringLiteral("Ádám ?");
    // The emoji is two UTF-16 units but one character, so it must leave one question mark, not
    // two.
    QTest::newRow("outside the basic plane") << QStringLiteral("a😀b") << QStringLiteral("a?b");
    QTest::newRow("euro sign is in the code page") << QStringLiteral("€5") << QStringLiteral("€5");
}

void FormatTest::characterOutsideCodePageIsQuestionMark()
{
    QFETCH(QString, name);
    QFETCH(QString, readBack);
    HallOfFameEntry entry;
    entry.name = name;
    const QByteArray bytes = encodeHallOfFameEntry(entry);
    // The length byte counts stored characters after replacement. Each of them reads back as one
    // UTF-16 unit, which is why size() can be compared: "a?b" has 3, though the name given had 4
    // units.
    QCOMPARE(int(quint8(bytes[0])), readBack.size());
    QCOMPARE(decodeHallOfFameEntry(bytes.constData()).name, readBack);
}

void FormatTest::longNameStoredAs25Characters()
{
    HallOfFameEntry entry;
    // Thirty characters are cut to 25, each one byte in the code page though two in UTF-8. The
    // record keeps its size and the length byte says 25, not 30.
    entry.name = QStringLiteral("ő").repeated(30);
    const QByteArray bytes = encodeHallOfFameEntry(entry);
    QCOMPARE(bytes.size(), HallOfFameRecordSize);
    QCOMPARE(bytes, record(QByteArray(25, char(0xF5)), "00 00 00 00 00 00", "00 00 00 00 00 00 00 00"));
}

void FormatTest::playerNameLength_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("accented") << QStringLiteral("Kőműves Űrsula") << 14;
    // Length is counted in characters as the player sees them typed, while QString::size() would
    // give 4 here.
    QTest::newRow("outside the basic plane counts once") << QStringLiteral("a😀b") << 3;
    QTest::newRow("two in a row") << QStringLiteral("😀😀") << 2;
    QTest::newRow("25 of them") << QStringLiteral("😀").repeated(25) << 25;
    // A broken pair, as a paste may bring: each half is a character of its own.
    QTest::newRow("lone high surrogate") << QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") << 3;
    QTest::newRow("lone low surrogate") << QStringLiteral("a") + QChar(0xDE00) << 2;
    QTest::newRow("halves the wrong way round") << QString(QChar(0xDE00)) + QChar(0xD83D) << 2;
}

void FormatTest::playerNameLength()
{
    QFETCH(QString, name);
    QFETCH(int, length);
    QCOMPARE(::playerNameLength(name), length);
}

void FormatTest::damagedRecordIsMended_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("dateShown");

    QByteArray longName = record(QByteArray(25, 'x'), "8A 00 00 00 00 7A", NewYear2000Double);
    // The length byte claims more than the field holds. Reading must stop at 25, or the numbers
    // behind the name would be taken for letters.
    longName[0] = char(200);
    QTest::newRow("name length 200") << longName << QString(25, 'x') << 1000.0 << true;

    QByteArray allOnes(HallOfFameRecordSize, char(0xFF));
    // Every field is bad at once: length 255 is cut to 25, byte FF is the dot above (U+02D9) in
    // Windows-1250, the points are hugely negative and become 0, and the date is a NaN.
    QTest::newRow("all bytes FF") << allOnes << QString(25, QChar(0x02D9)) << 0.0 << false;

    QTest::newRow("huge score, NaN date") << record("a", "FF 00 00 00 00 7F", "00 00 00 00 00 00 F8 7F")
                                          << QStringLiteral("a") << double(MaxPoints) << false;
    QTest::newRow("negative score, infinite date")
        << record("b", "8A 00 00 00 00 FA", "00 00 00 00 00 00 F0 7F") << QStringLiteral("b") << 0.0 << false;
    // These bytes are 3.5, which is mended to the whole score 4 by the rounding to even.
    QTest::newRow("fractional score") << record("c", "82 00 00 00 00 60", NewYear2000Double) << QStringLiteral("c")
                                      << 4.0 << true;
}

void FormatTest::damagedRecordIsMended()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(bool, dateShown);
    const HallOfFameEntry entry = decodeHallOfFameEntry(bytes.constData());
    QCOMPARE(entry.name, name);
    QCOMPARE(entry.points, points);
    // A damaged date need not be replaced in the entry; what counts is that it turns into no valid
    // date.
    QCOMPARE(daysToDate(entry.date).isValid(), dateShown);
}

// Every byte reads as the system's Windows-1250 converter reads it, and writes back the same.
void FormatTest::codePageAgreesWithTheSystemConverter()
{
    for (int b = 0; b < 256; ++b) {
        // Built with a count, so byte 0 is a character of length one too and not an empty string.
        const QByteArray byte(1, char(b));
        // A new converter for each byte keeps a byte it cannot read from affecting the next.
        QStringDecoder system("windows-1250");
        const QString expected = system.decode(byte);
        QCOMPARE(decodePlayerName(byte), expected);
        QStringEncoder back("windows-1250");
        QCOMPARE(encodePlayerName(expected), back.encode(expected));
    }
}

// Runs with a QCoreApplication alone, so no display or platform plugin is needed.
QTEST_GUILESS_MAIN(FormatTest)
#include "tst_records_format.moc"
