#pragma once

#include "BoardText.h"
#include "engine/GameView.h"
#include "sound/SoundSink.h"
#include "ui/GameWindows.h"
#include "ui/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

class RecordingSink : public SoundSink {
public:
    QStringList played;
    void play(const QString& effectName) override { played << effectName; }
};

// A window's control by its object name; the test fails when there is none.
template <class T = QWidget>
T* child(const QObject& window, const char* name)
{
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no %s named %s in %s", T::staticMetaObject.className(), name, qPrintable(window.objectName()));
    return found;
}

// A date in the hall of fame, as the player reads it: the system's short format, and under C,
// which has none, Hungarian's, the language the suites speak.
inline QString hallOfFameDate(QDate date)
{
    const QLocale system = QLocale::system();
    return (system.language() == QLocale::C ? QLocale(QLocale::Hungarian) : system)
        .toString(date, QLocale::ShortFormat);
}

// The whole window set on a temporary data folder, with a sink that records the sounds.
struct WindowFixture {
    QTemporaryDir dir;
    RecordingSink sound;
    std::unique_ptr<GameWindows> windows;

    WindowFixture() { start(); }

    QString dataDir() const { return dir.path(); }
    QString dataFile(const char* name) const { return dir.filePath(QLatin1String(name)); }
    MainWindow& main() { return windows->main(); }
    const GameState& state() { return main().game().state(); }
    GameView view() { return gameView(state()); }

    // Makes the windows anew, as a new start of the program would.
    void start(const std::function<void()>& windowMade = {})
    {
        windows.reset();
        windows = std::make_unique<GameWindows>(sound, DataFolder(dataDir()), windowMade);
        sound.played.clear();
    }

    void edit(const std::function<void(GameState&)>& change)
    {
        main().run([&](Game& g) {
            GameState s = g.state();
            change(s);
            g.setState(s);
        });
    }

    // A fixed board, colour 1 first unless the order says otherwise.
    void layBoard(const QStringList& rows, std::array<quint8, ColourCount> order = {1, 2, 3, 4, 5})
    {
        edit([&](GameState& s) {
            layBoardText(s, rows);
            setColourOrder(s, order);
        });
    }

    QAbstractButton* cell(int col, int row) { return main().cellButton({col, row}); }
    void click(int col, int row) { QTest::mouseClick(cell(col, row), Qt::LeftButton); }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

// Answers the next modal window once it is up: the answer gets it and closes it. The test
// fails, and cannot hang, when no modal window comes up within a few seconds, when the answer
// leaves it open (it is closed then), or when the answer has not run by the end of the scope.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer, int timeoutMs = 5000)
        : answer_(std::move(answer)), timeoutMs_(timeoutMs)
    {
        waited_.start();
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { check(); });
        poll_.start();
    }
    ~ModalAnswer()
    {
        if (!answered_)
            QTest::qFail("the modal window to answer never came up", __FILE__, __LINE__);
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

private:
    void check()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // Up means shown and holding the focus: keys sent before would go to the window beneath.
        const bool up = modal && modal->isVisible() && QApplication::activeWindow() == modal;
        if (up && !answered_) {
            answered_ = true;
            answering_ = modal;
            waited_.restart();
            answer_(modal);
            return;
        }
        if (waited_.elapsed() < timeoutMs_)
            return;
        poll_.stop();
        if (answered_ && up && modal == answering_) {
            QTest::qFail("the answer left the modal window open", __FILE__, __LINE__);
            modal->close();
        } else if (!answered_) {
            QTest::qFail("no modal window came up in time", __FILE__, __LINE__);
            answered_ = true;
        }
    }

    std::function<void(QWidget*)> answer_;
    int timeoutMs_;
    QTimer poll_;
    QElapsedTimer waited_;
    bool answered_ = false;
    QWidget* answering_ = nullptr;
};
