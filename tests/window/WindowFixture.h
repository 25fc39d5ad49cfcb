#pragma once

#include "BoardText.h"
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

// A fixed board for the tests that play, shown on the window.
inline void layBoard(TForm1& game, const QStringList& rows, std::array<quint8, 5> order)
{
    layBoardText(game, rows);
    setColorOrder(game, order);
    game.syncView();
}
