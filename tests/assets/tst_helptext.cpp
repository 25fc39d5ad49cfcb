#include <QFile>
#include <QStringDecoder>
#include <QtTest>

// The help window shows this text as it is, in a fixed-width font and a box
// of fixed size, so its shape is part of the program. Every language's text
// has the same shape: each test runs once for each row of helpTexts.
struct HelpText {
    const char* language;
    QString path;
    // Letters the file must keep: they are lost when it is saved in a legacy code page.
    QString letters;
    // The three section titles, in reading order.
    QStringList titles;
};

static const HelpText helpTexts[] = {
    {"hu",
     QStringLiteral(":/help/help.txt"),
     QStringLiteral("őű"),
     {QStringLiteral("JÁTÉKSZABÁLYOK"), QStringLiteral("A JÁTÉK KEZELÉSE"), QStringLiteral("HIBAELHÁRÍTÁS")}},
    {"en",
     QStringLiteral(":/help/help_en.txt"),
     QStringLiteral("×"),
     {QStringLiteral("RULES OF THE GAME"), QStringLiteral("PLAYING THE GAME"), QStringLiteral("TROUBLESHOOTING")}},
};

class TestHelpText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void isUtf8WithUnixLineEnds_data() { languageRows(); }
    void isUtf8WithUnixLineEnds();
    void hasExactLineCountAndOneFinalNewline_data() { languageRows(); }
    void hasExactLineCountAndOneFinalNewline();
    void everyLineFitsTheHelpBox_data() { languageRows(); }
    void everyLineFitsTheHelpBox();
    void headerNamesProductAndVersion_data() { languageRows(); }
    void headerNamesProductAndVersion();
    void sectionTitleIsFramedByRules_data();
    void sectionTitleIsFramedByRules();
    void sectionsComeInReadingOrder_data() { languageRows(); }
    void sectionsComeInReadingOrder();
    void translationKeepsTheParagraphsOfTheOriginal_data();
    void translationKeepsTheParagraphsOfTheOriginal();

private:
    struct Loaded {
        QByteArray bytes;
        QString text;
        QStringList lines;
    };

    // One row per language; the test reads the language's text with loaded().
    static void languageRows();
    const Loaded& loaded() const;

    QList<Loaded> texts;  // in the order of helpTexts
};

static const QString rule(71, QLatin1Char('-'));

void TestHelpText::initTestCase()
{
    for (const HelpText& help : helpTexts) {
        QFile file(help.path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(help.path + QStringLiteral(" missing from the resources")));
        Loaded& text = texts.emplace_back();
        text.bytes = file.readAll();
        text.text = QString::fromUtf8(text.bytes);
        text.lines = text.text.split(QLatin1Char('\n'));
        // The final newline leaves one empty piece behind; it is no line.
        if (text.lines.size() > 1 && text.lines.last().isEmpty())
            text.lines.removeLast();
    }
}

void TestHelpText::languageRows()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(helpTexts)); ++i)
        QTest::newRow(helpTexts[i].language) << i;
}

const TestHelpText::Loaded& TestHelpText::loaded() const
{
    QFETCH(int, index);
    return texts[index];
}

void TestHelpText::isUtf8WithUnixLineEnds()
{
    QFETCH(int, index);
    const Loaded& help = loaded();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(help.bytes);
    QVERIFY2(!decoder.hasError(), "the file is not valid UTF-8 (saved in a legacy code page?)");
    for (const QChar letter : helpTexts[index].letters)
        QVERIFY2(decoded.contains(letter), qPrintable(QStringLiteral("no %1 in the text").arg(letter)));
    QVERIFY2(!help.bytes.contains('\r'), "carriage returns would count as characters and show as boxes");
}

void TestHelpText::hasExactLineCountAndOneFinalNewline()
{
    const Loaded& help = loaded();
    QVERIFY(help.text.endsWith(QLatin1Char('\n')));
    QVERIFY2(!help.text.endsWith(QStringLiteral("\n\n")), "empty line after the last line");
    QCOMPARE(help.lines.size(), 173);
}

void TestHelpText::everyLineFitsTheHelpBox()
{
    const QStringList& lines = loaded().lines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype characters = lines[i].toUcs4().size();
        if (characters > 75)
            QFAIL(qPrintable(QStringLiteral("line %1 has %2 characters").arg(i + 1).arg(characters)));
    }
}

void TestHelpText::headerNamesProductAndVersion()
{
    const QStringList& lines = loaded().lines;
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), QStringLiteral("Bimbula " BIMBULA_VERSION));
}

void TestHelpText::sectionTitleIsFramedByRules_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    for (int i = 0; i < int(std::size(helpTexts)); ++i)
        for (const QString& title : helpTexts[i].titles)
            QTest::addRow("%s %s", helpTexts[i].language, qPrintable(title)) << i << title;
}

void TestHelpText::sectionTitleIsFramedByRules()
{
    QFETCH(QString, title);
    const QStringList& lines = loaded().lines;
    QCOMPARE(lines.count(title), 1);
    const qsizetype at = lines.indexOf(title);
    QVERIFY(at > 0 && at + 2 < lines.size());
    QCOMPARE(lines[at - 1], rule);
    QCOMPARE(lines[at + 1], rule);
    QCOMPARE(lines[at + 2], QString());
}

void TestHelpText::sectionsComeInReadingOrder()
{
    QFETCH(int, index);
    const QStringList& lines = loaded().lines;
    const QStringList& titles = helpTexts[index].titles;
    const qsizetype rules = lines.indexOf(titles[0]);
    const qsizetype usage = lines.indexOf(titles[1]);
    const qsizetype troubleshooting = lines.indexOf(titles[2]);
    QVERIFY(rules >= 0);
    QVERIFY(rules < usage);
    QVERIFY(usage < troubleshooting);
}

// A translation follows the Hungarian text paragraph by paragraph and line by line: its
// empty lines, rules, section titles and list items stand on the same lines, so the two
// scroll alike and an edit of one shows where the other needs it.
void TestHelpText::translationKeepsTheParagraphsOfTheOriginal_data()
{
    QTest::addColumn<int>("index");
    for (int i = 1; i < int(std::size(helpTexts)); ++i)
        QTest::newRow(helpTexts[i].language) << i;
}

void TestHelpText::translationKeepsTheParagraphsOfTheOriginal()
{
    QFETCH(int, index);
    const QStringList& original = texts[0].lines;
    const QStringList& translation = loaded().lines;
    const auto kind = [&](const QString& line, const QStringList& titles) {
        if (line.isEmpty())
            return QStringLiteral("an empty line");
        if (line == rule)
            return QStringLiteral("a rule");
        if (titles.contains(line))
            return QStringLiteral("section title %1").arg(titles.indexOf(line) + 1);
        if (line.startsWith(QStringLiteral("  - ")))
            return QStringLiteral("a list item");
        if (line.startsWith(QLatin1Char(' ')))
            return QStringLiteral("a list item's continuation");
        return QStringLiteral("text");
    };
    QCOMPARE(translation.size(), original.size());
    for (qsizetype i = 0; i < original.size(); ++i) {
        const QString expected = kind(original[i], helpTexts[0].titles);
        const QString actual = kind(translation[i], helpTexts[index].titles);
        if (actual != expected)
            QFAIL(
                qPrintable(QStringLiteral("line %1 is %2 where the original has %3").arg(i + 1).arg(actual, expected)));
    }
}

QTEST_GUILESS_MAIN(TestHelpText)
#include "tst_helptext.moc"
