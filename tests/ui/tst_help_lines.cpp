// The help text's lines are at most 75 characters, and its box holds them whole: no line
// breaks in two, at the screen scale this run has (CTest runs it at 1×, 1.5× and 2×), in
// every language's text.

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtTest>

#include "TestFiles.h"
#include "ui/HelpDialog.h"

class TestHelpLines : public QObject {
    Q_OBJECT

private slots:
    void everyLineStaysWhole_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("hu") << QStringLiteral(":/help/help.txt");
        QTest::newRow("en") << QStringLiteral(":/help/help_en.txt");
    }

    // The dialog sets its face and spacing up for the text it shows first; the row's text
    // then takes that text's place in the same box. The face is fixed-width, so any line
    // of 75 characters is as wide as the one the box was fitted to.
    void everyLineStaysWhole()
    {
        QFETCH(QString, path);
        HelpDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("text"));
        QVERIFY(text);
        QVERIFY2(!text->document()->isEmpty(), "the dialog shows no help text of its own");
        const QByteArray bytes = readFile(path);
        QVERIFY2(!bytes.isEmpty(), qPrintable(path + QStringLiteral(" missing from the resources")));
        text->setPlainText(QString::fromUtf8(bytes));
        QTextDocument* document = text->document();
        auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document->documentLayout());
        QVERIFY(layout);
        QCOMPARE(document->blockCount(), 174);  // 173 lines and the empty one after the last break
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            layout->blockBoundingRect(block);  // lays the block out
            if (block.layout()->lineCount() > 1)
                QFAIL(qPrintable(QStringLiteral("line %1 breaks at scale %2: %3")
                                     .arg(block.blockNumber() + 1)
                                     .arg(dialog.devicePixelRatioF())
                                     .arg(block.text())));
        }
    }
};

QTEST_MAIN(TestHelpLines)
#include "tst_help_lines.moc"
