/*
 * Sets up a new game in the game's own fields and in the view that shows them. Clearing comes
 * before drawing: the board is emptied before the balls are placed, and the colour order is drawn
 * before its pictures are made. Random draws repeat until they meet a free place.
 */
#include "engine/Game.h"

void Game::NewGame()
{
    LoadHiScores();
    OrderPos = 1;
    view.TrackBar1 = 1;
    random.seedFromClock();
    HolesOnBoard = 0;
    HolesMade = 0;
    Life = 10;
    Score = 0;
    view.pluslabel = QStringLiteral("+ 0");
    view.lblScore = FormatScore(QStringLiteral("0"));
    drawColorOrder();
    Selected = false;
    view.Gauge1.setProgress(100);
    view.Label1 = QStringLiteral("Elérhető mezők: %1 db.").arg(75 - HolesOnBoard);
    view.LifeMeter.setProgress(Life);
    view.LifeMeter.back = Colors::White;
    view.LifeMeter.bar = Colors::Black;
    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row) {
            Board[col][row] = CellFree;
            // The default CellView also brings back cells that were hidden as holes.
            view.cell(col, row) = CellView{};
        }
    PlaceBalls();
    RedrawColorOrder();
    PeakLife = quint8(Life);
    showPeakLifeHint();
    GameHours = GameMinutes = GameSeconds = 0;
    MoveCount = 0;
    drawGiftCountdown(Settings[GiftRarity]);
    GiftsTaken = 0;
}

// Colours 1..5 in turn, each at a random free position: a uniform permutation.
void Game::drawColorOrder()
{
    ColorOrder.fill(0);
    for (quint8 colour = 1; colour <= ColorCount; ++colour) {
        for (;;) {
            const int k = Random(ColorCount) + 1;
            // Zero means free, so colours placed earlier keep their positions.
            if (ColorOrder[k] == 0)
                ColorOrder[k] = colour;
            if (ColorOrder[k] == colour)
                break;
        }
    }
}

void Game::PlaceBalls()
{
    random.seedFromClock();
    for (quint8 colour = 1; colour <= ColorCount; ++colour) {
        int placed = 0;
        while (placed < BallsPerColor) {
            const int col = Random(BoardSize) + 1;
            const int row = Random(BoardSize) + 1;
            // An occupied cell costs another draw and does not count towards the colour's number
            // of balls.
            if (Board[col][row] == CellFree) {
                Board[col][row] = colour;
                view.cell(col, row).picture = ballPicture(colour);
                ++placed;
            }
        }
    }
}

void Game::RedrawColorOrder()
{
    for (int p = 1; p <= ColorCount; ++p)
        view.colorPictures[p] = NoPicture;
    for (int p = 1; p <= ColorCount; ++p)
        view.colorPictures[p] = ColorOrder[p] >= 1 ? ballPicture(ColorOrder[p]) : NoPicture;
}

void Game::drawGiftCountdown(int frequency)
{
    // With a frequency of 5 the countdown is Random(50) + 10, from 10 to 59.
    GiftCountdown = Random(frequency * 10) + frequency * 2;
}
