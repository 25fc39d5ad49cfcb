/*
 * Closes a game and loads and saves the list of records. A score that earns a place asks for a
 * name and saves the list; otherwise a game that ended with no life left shows its statistics.
 */
#include "engine/Game.h"

#include "records/HallOfFameRules.h"
#include "records/HiScoreFile.h"

void Game::EndOfGame()
{
    const int place = findPlace(Score, HiScores);
    if (place >= 1) {
        if (option(Option::hfeljutas))
            PlayFx(QStringLiteral("fx_top"));
        // FormatScore also refreshes the record gauge here, against the list as it is before the
        // new entry.
        const NameDialogTexts texts{LastPlayerName, FormatScore(QString::number(Score)), placeSentence(place)};
        LastPlayerName = host.askPlayerName(texts);
        // An empty name enters nothing, yet the list is still saved.
        if (!LastPlayerName.isEmpty())
            insertEntry(HiScores, place, LastPlayerName, Score, today(), MoveCount, HolesMade, GiftsTaken);
        host.hallOfFameChanged();
        SaveHiScores();
    } else if (Life == 0) {
        host.showStatistics(statisticsTexts());
    }
}

StatisticsTexts Game::statisticsTexts() const
{
    // The score is padded directly because ZeroPad's quint16 would turn 70000 into 4464.
    return StatisticsTexts{
        QStringLiteral("A ") + ZeroPad(GameNumber, 3) + QStringLiteral(". játékról"),
        QString::number(Score).rightJustified(5, QLatin1Char('0')),
        ZeroPad(MoveCount, 3),
        ZeroPad(HolesOnBoard, 3) + QStringLiteral(" / ") + ZeroPad(HolesMade, 3),
        ZeroPad(GameHours, 2) + u':' + ZeroPad(GameMinutes, 2) + u':' + ZeroPad(GameSeconds, 2),
    };
}

void Game::LoadHiScores()
{
    const FileResult result = loadHiScores(hiScorePath(), HiScores, today());
    // After a failed load both hints keep their former text.
    if (!result.ok) {
        reportError(result.error);
        return;
    }
    // A tenth place with 0 points is announced as 1.
    int threshold = pointsToInt(HiScores[10].Points);
    if (threshold == 0)
        threshold = 1;
    view.bntHallHint = QStringLiteral("Ahhoz, hogy felkerüljön a listára\n%1 pontot kell elérnie.").arg(threshold);
    view.lblScoreHint = QStringLiteral("Rekordpont: %1").arg(pointsToInt(HiScores[1].Points));
}

void Game::SaveHiScores()
{
    const FileResult result = saveHiScores(hiScorePath(), HiScores);
    if (!result.ok)
        reportError(result.error);
}
