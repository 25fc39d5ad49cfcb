// The words for a data file the game could not use, in the game's language.
#include "ui/FileProblemText.h"

#include <QTest>

#include <cerrno>
#include <cstring>

class FileProblemTextTest : public QObject {
    Q_OBJECT
private slots:
    void everyReasonIsInTheGamesLanguage();
    void setAsideSaysWhereTheFileWent();
};

// The system's own text is English under LANG=C, in which the game speaks Hungarian: no errno,
// nor one of the game's own codes, is told in the system's words.
void FileProblemTextTest::everyReasonIsInTheGamesLanguage()
{
    for (int error = -2; error <= 133; ++error) {
        if (error == 0)
            continue;
        const QString reason = FileProblemText::reason(error);
        QVERIFY2(!reason.isEmpty(), qPrintable(QString::number(error)));
        QVERIFY2(reason != QString::fromLocal8Bit(std::strerror(error)), qPrintable(reason));
        QVERIFY2(reason != qt_error_string(error), qPrintable(reason));
    }
    QCOMPARE(FileProblemText::reason(EACCES), QStringLiteral("Nincs engedély"));
    QCOMPARE(FileProblemText::reason(EINVAL), QStringLiteral("A fájlrendszer nem fogadja el ezt a nevet vagy kérést"));
#ifdef EHWPOISON
    QCOMPARE(FileProblemText::reason(EHWPOISON), QStringLiteral("Rendszerhiba: EHWPOISON (133)"));
#endif
}

void FileProblemTextTest::setAsideSaysWhereTheFileWent()
{
    const FileProblem aside{FileProblem::Step::SetAside,
                            DataFile::HallOfFameFile,
                            QStringLiteral("/j/HISCORE.DAT"),
                            0,
                            0,
                            QStringLiteral("/j/HISCORE.DAT.bad-20261226")};
    QVERIFY(FileProblemText::isNotice(aside));
    QCOMPARE(FileProblemText::message(aside),
             QStringLiteral("A legjobbak listája (/j/HISCORE.DAT) hosszabb volt a játék saját listáinál, tehát nem a "
                            "játék írta. Megmaradt mellette HISCORE.DAT.bad-20261226 néven, és új lista kezdődött."));
    FileProblem kept = aside;
    kept.error = EACCES;
    kept.keptAs.clear();
    QVERIFY(!FileProblemText::isNotice(kept));
    QVERIFY(FileProblemText::message(kept).contains(QStringLiteral("Nincs engedély")));
}

QTEST_GUILESS_MAIN(FileProblemTextTest)
#include "tst_file_problem_text.moc"
