// Plays one game into the hall of fame through the real windows and leaves with Ctrl+Q,
// which saves the settings. installed_game.sh puts this executable into an installed
// prefix and into a portable folder and runs it from there: the data folder comes from the
// same call the game's main() makes, DataFolder::forThisProgram(), on this executable's own
// folder, so the layout rule is judged on a real process in that place. The game's own
// executable cannot be clicked from outside on the offscreen platform; the script also
// starts it there, to see where it creates its files.
#include "engine/Game.h"
#include "records/DataFolder.h"
#include "sound/SoundSink.h"
#include "ui/GameWindows.h"
#include "ui/MainWindow.h"
#include "ui/NameDialog.h"
#include "ui/Program.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class SilentSink : public SoundSink {
public:
    void play(const QString&) override {}
};

}  // namespace

class InstalledGameDriver : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void playsIntoTheHallOfFameAndSaves();
};

void InstalledGameDriver::initTestCase()
{
    // As main() names the application: the per-user folder is named after it.
    setProgramIdentity();
    QApplication::setQuitOnLastWindowClosed(false);
}

void InstalledGameDriver::playsIntoTheHallOfFameAndSaves()
{
    SilentSink sound;
    GameWindows windows(sound, DataFolder::forThisProgram());
    MainWindow& main = windows.main();
    NameDialog& nameDialog = windows.name();

    // Answers the name dialog; any message box is a file problem shown to the player.
    QStringList messages;
    bool named = false;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            box->close();
        } else if (modal == &nameDialog && modal->isVisible() && !named) {
            named = true;
            auto* edit = nameDialog.findChild<QLineEdit*>(QStringLiteral("nameEdit"));
            edit->setText(QStringLiteral("Próba Péter"));
            QTest::keyClick(edit, Qt::Key_Return);
        }
    });
    watch.start();

    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    main.showProblems();
    main.run([](Game& game) {
        GameState state = game.state();
        state.score = 5000;
        state.moveCount = 33;
        game.setState(state);
    });
    // A new game ends this one, which places in the list and asks for the name.
    QTest::mouseClick(main.findChild<QToolButton*>(QStringLiteral("newGameButton")), Qt::LeftButton);
    QVERIFY(named);
    QCOMPARE(main.game().state().hallOfFame[5].name, QStringLiteral("Próba Péter"));
    // The offscreen platform leaves the closed dialog active; a desktop hands the focus back.
    main.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&main));
    QTest::keySequence(&main, QKeySequence(Qt::CTRL | Qt::Key_Q));
    QVERIFY(!main.isVisible());
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
}

QTEST_MAIN(InstalledGameDriver)
#include "InstalledGameDriver.moc"
