#include <QFile>
#include <QStringDecoder>
#include <QtTest>

// The help window shows this text as it is, in a fixed-width font and a box
// of fixed size, so its shape is part of the program.
class TestHelpText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void isUtf8WithUnixLineEnds();
    void hasExactLineCountAndOneFinalNewline();
    void everyLineFitsTheHelpBox();
    void headerNamesProductAndVersion();
    void sectionTitleIsFramedByRules_data();
    void sectionTitleIsFramedByRules();
    void sectionsComeInReadingOrder();

private:
    QByteArray bytes;
    QString text;
    QStringList lines;
};

static const QString rule(71, QLatin1Char('-'));

void TestHelpText::initTestCase()
{
    QFile file(QStringLiteral(":/help/help.txt"));
    QVERIFY2(file.open(QIODevice::ReadOnly), "help text missing from the resources");
    bytes = file.readAll();
    text = QString::fromUtf8(bytes);
    lines = text.split(QLatin1Char('\n'));
    // The final newline leaves one empty piece behind; it is no line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
}

void TestHelpText::isUtf8WithUnixLineEnds()
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(bytes);
    QVERIFY2(!decoder.hasError(), "the file is not valid UTF-8 (saved in a legacy code page?)");
    QVERIFY(decoded.contains(QStringLiteral("ő")));
    QVERIFY(decoded.contains(QStringLiteral("ű")));
    QVERIFY2(!bytes.contains('\r'), "carriage returns would count as characters and show as boxes");
}

void TestHelpText::hasExactLineCountAndOneFinalNewline()
{
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    QVERIFY2(!text.endsWith(QStringLiteral("\n\n")), "empty line after the last line");
    QCOMPARE(lines.size(), 173);
}

void TestHelpText::everyLineFitsTheHelpBox()
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype characters = lines[i].toUcs4().size();
        if (characters > 75)
            QFAIL(qPrintable(QStringLiteral("line %1 has %2 characters").arg(i + 1).arg(characters)));
    }
}

void TestHelpText::headerNamesProductAndVersion()
{
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.first().startsWith(QStringLiteral("Bimbula 3.0")), qPrintable(lines.first()));
}

void TestHelpText::sectionTitleIsFramedByRules_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("rules") << QStringLiteral("JÁTÉKSZABÁLYOK");
    QTest::newRow("using") << QStringLiteral("A JÁTÉK KEZELÉSE");
    QTest::newRow("troubleshooting") << QStringLiteral("HIBAELHÁRÍTÁS");
}

void TestHelpText::sectionTitleIsFramedByRules()
{
    QFETCH(QString, title);
    QCOMPARE(lines.count(title), 1);
    const qsizetype at = lines.indexOf(title);
    QVERIFY(at > 0 && at + 2 < lines.size());
    QCOMPARE(lines[at - 1], rule);
    QCOMPARE(lines[at + 1], rule);
    QCOMPARE(lines[at + 2], QString());
}

void TestHelpText::sectionsComeInReadingOrder()
{
    const qsizetype rules = lines.indexOf(QStringLiteral("JÁTÉKSZABÁLYOK"));
    const qsizetype usage = lines.indexOf(QStringLiteral("A JÁTÉK KEZELÉSE"));
    const qsizetype troubleshooting = lines.indexOf(QStringLiteral("HIBAELHÁRÍTÁS"));
    QVERIFY(rules >= 0);
    QVERIFY(rules < usage);
    QVERIFY(usage < troubleshooting);
}

QTEST_GUILESS_MAIN(TestHelpText)
#include "tst_helptext.moc"
