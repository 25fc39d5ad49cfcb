// The help text's lines are at most 75 characters, and its box holds them whole: no line
// breaks in two, at the screen scale this run has (CTest runs it at 1×, 1.5× and 2×).

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtTest>

#include "ui/HelpDialog.h"

class TestHelpLines : public QObject {
    Q_OBJECT

private slots:
    void everyLineStaysWhole()
    {
        HelpDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("text"));
        QVERIFY(text);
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
