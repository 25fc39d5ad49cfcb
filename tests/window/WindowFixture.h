#pragma once

#include "sound/SoundSink.h"
#include "ui/Forms.h"
#include "ui/WindowSet.h"
#include "ui/uHall.h"
#include "ui/uMain.h"
#include "ui/uOptions.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

class RecordingSink : public SoundSink {
public:
    QStringList played;
    void play(const QString& fxName) override { played << fxName; }
};

// The whole window set on a temporary data folder, with a sink that records the sounds.
struct WindowFixture {
    QTemporaryDir dir;
    RecordingSink sound;
    std::unique_ptr<WindowSet> windows;

    WindowFixture() { start(); }

    QString dataDir() const { return dir.path() + u'/'; }
    TForm1& main() { return *windows->main; }

    void start(const std::function<void()>& created = {})
    {
        windows.reset();
        windows = std::make_unique<WindowSet>(sound, dataDir(), created);
        sound.played.clear();
    }

    void click(int col, int row) { QTest::mouseClick(main().Buttons[col][row], Qt::LeftButton); }
};

// Answers the next modal window once it is up: the answer gets it and closes it.
inline void whenModal(std::function<void(QWidget*)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
}

// A fixed board for the tests that play: rows top to bottom, '.' free, '1'..'5' balls, 'a'..'g' gifts.
inline void layBoard(TForm1& game, const QStringList& rows, std::array<quint8, 5> order)
{
    game.HolesOnBoard = 0;
    for (int row = 1; row <= 10; ++row)
        for (int col = 1; col <= 10; ++col) {
            const QChar c = rows[row - 1][col - 1];
            CellView& cell = game.view.cell(col, row);
            cell = CellView{};
            quint8 code = CellFree;
            if (c >= u'1' && c <= u'5') {
                code = quint8(c.unicode() - u'0');
                cell.picture = ballPicture(code);
            } else if (c >= u'a' && c <= u'g') {
                code = quint8(GiftClearHoles + (c.unicode() - u'a'));
                cell.picture = giftPicture(code);
            }
            game.Board[col][row] = code;
        }
    for (int p = 1; p <= 5; ++p)
        game.ColorOrder[p] = order[p - 1];
    game.OrderPos = 1;
    game.Selected = false;
    game.syncView();
}
