/*
 * Places gifts, applies their effects and words the prizes. A kind from 1 to 7 is drawn at a tick
 * and stored on the board as a code nine higher. The fixed gifts take effect through one switch,
 * which the player's choice and the crate's draw also end in. Board, counters and view are changed
 * side by side, so an effect also refreshes what it touches on screen.
 */
#include "engine/Game.h"

QString prizeText(int k)
{
    switch (k) {
    case 1: return QStringLiteral("Minden lyuk eltüntetése.");
    case 2: return QStringLiteral("+3 életerő-százalék.");
    case 3: return QStringLiteral("+5 életerő-százalék.");
    case 4: return QStringLiteral("+10 lyuk véletlenszerűen");
    case 5: return QStringLiteral("5000 pont jutalom.");
    }
    return {};
}

int Game::countFreeCells() const
{
    int free = 0;
    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row)
            free += isFreeCell(col, row);
    return free;
}

void Game::Timer4Timer()
{
    if (GiftCountdown >= 1)
        return;
    // With no free cell the gift waits for the first tick after one is free again.
    if (countFreeCells() == 0)
        return;

    int col, row, kind;
    for (;;) {
        col = Random(BoardSize) + 1;
        row = Random(BoardSize) + 1;
        kind = Random(7) + 1;
        if (!isFreeCell(col, row))
            continue;
        // Only kinds 6 and 7 can be turned off, so kinds 1 to 5 leave the loop something to place.
        if ((kind == 6 && option(Option::asoha)) || (kind == 7 && option(Option::anelada)))
            continue;
        break;
    }
    if (option(Option::hajesz))
        PlayFx(QStringLiteral("fx_surp"));
    // Kind 1 becomes code 10 with picture 5, and kind 7 becomes code 16 with picture 11.
    Board[col][row] = quint8(kind + 9);
    view.cell(col, row).picture = kind + 4;
    drawGiftCountdown(host.giftFrequency());
}

void Game::raiseLife(int amount)
{
    if (option(Option::hjotvett))
        PlayFx(QStringLiteral("fx_win"));
    Life += amount;
    if (Life > qint32(PeakLife))
        PeakLife = quint8(Life);
    showPeakLifeHint();
    // Counts on from the meter's own value, so the meter must already show the life as it was
    // before the gift.
    view.LifeMeter.setProgress(view.LifeMeter.value + amount);
    UpdateLifeColors();
}

void Game::ApplyGift(quint8 code)
{
    switch (code) {
    case GiftClearHoles:
        if (option(Option::hjotvett))
            PlayFx(QStringLiteral("fx_win"));
        for (int col = 1; col <= BoardSize; ++col)
            for (int row = 1; row <= BoardSize; ++row)
                if (isHole(col, row)) {
                    // A fresh CellView is visible again, with no picture and not pressed.
                    view.cell(col, row) = CellView{};
                    Board[col][row] = CellFree;
                }
        HolesOnBoard = 0;
        showAvailableCellsGauge();
        break;
    case GiftLife3:
        raiseLife(3);
        break;
    case GiftLife5:
        raiseLife(5);
        break;
    case GiftTenHoles: {
        if (option(Option::hfostvett))
            PlayFx(QStringLiteral("fx_lose"));
        // Fewer than ten free cells: every one that is left becomes a hole.
        const int wanted = std::min(10, countFreeCells());
        int hidden = 0;
        while (hidden < wanted) {
            const int col = Random(BoardSize) + 1;
            const int row = Random(BoardSize) + 1;
            if (isFreeCell(col, row)) {
                // The hole is made by hiding the cell; its board code is left as it was.
                view.cell(col, row).visible = false;
                ++hidden;
            }
        }
        HolesOnBoard += hidden;
        HolesMade += hidden;
        showAvailableCellsGauge();
        break;
    }
    case GiftPoints:
        if (option(Option::hjotvett))
            PlayFx(QStringLiteral("fx_win"));
        Score += 5000;
        view.lblScore = FormatScore(QString::number(Score));
        break;
    }
    ++GiftsTaken;
}

void Game::ChooseGift()
{
    // The answer is clamped to 0..4 and counted from the first gift code, so 7 is taken as 4.
    ApplyGift(quint8(qBound(0, host.chooseGift(), 4) + GiftClearHoles));
}

void Game::OpenCrate()
{
    const int k = Random(5) + 1;
    host.showPrize(k);
    // Draws of 1 to 5 give codes 10 to 14, so the crate cannot hold what the timer draws as kind 6
    // or 7.
    ApplyGift(quint8(k + 9));
}
