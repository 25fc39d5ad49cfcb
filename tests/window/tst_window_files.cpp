#include "TestFiles.h"
#include "WindowFixture.h"
#include "ui/Version.h"

#include "records/SaveLock.h"
#include "records/SettingsFile.h"
#include "robustness/HangGuard.h"
#include "robustness/NonRegularFile.h"
#include "robustness/SmallTmpfs.h"
#include "ui/HallOfFameWindow.h"
#include "ui/SettingsDialog.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <optional>

Q_DECLARE_METATYPE(NotRegular)

namespace {

// What a message box said, and in which kind of box.
struct Said {
    QString text;
    bool critical = false;
    QString title;
};

std::function<void(QWidget*)> readAndAccept(Said& said)
{
    return [&said](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY2(box, qPrintable(window->objectName()));
        said = {box->text(), box->icon() == QMessageBox::Critical, box->windowTitle()};
        box->accept();
    };
}

// Accepts every message box that comes up while in scope, and keeps what each said.
class MessageBoxes {
public:
    MessageBoxes()
    {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
                texts << box->text();
                box->accept();
            }
        });
        poll_.start();
    }
    QStringList texts;

private:
    QTimer poll_;
};

// The offscreen platform gives the focus back to no window once a message box has closed;
// a keyboard shortcut needs its window active.
bool activate(QWidget& window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

const QString CannotSaveSettings = QStringLiteral(
    "A beállításokat nem lehet menteni. Lehet, hogy a lemez írásvédett, vagy megtelt.");

}  // namespace

class FilesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsBesideNonRegularFiles_data();
    void startsBesideNonRegularFiles();
    void writeFailureKeepsTheGameOpen_data();
    void writeFailureKeepsTheGameOpen();
    void saveWaitingForAnotherGameLeavesTheWindowAlive();
};

void FilesWindowTest::startsBesideNonRegularFiles_data()
{
    QTest::addColumn<NotRegular>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFOs") << NotRegular::Fifo << "Ez nem közönséges fájl";
    QTest::newRow("sockets") << NotRegular::Socket << "Ez nem közönséges fájl";
    QTest::newRow("folders") << NotRegular::Directory << "Ez egy mappa, nem fájl";
}

// Neither file a regular file: the game starts with the default settings and says so only of the
// hall of fame, once: the new games that follow do not say it again. The hall of fame shows the
// default list meanwhile. Ctrl+Q tells that the settings cannot be saved and ends the game.
// Nothing is written into them.
void FilesWindowTest::startsBesideNonRegularFiles()
{
    QFETCH(NotRegular, kind);
    QFETCH(QString, reason);
    const HangGuard guard(30);
    WindowFixture f;
    QVERIFY(QFile::remove(f.dataFile("HISCORE.DAT")));
    const NonRegularFile hall(kind, f.dataFile("HISCORE.DAT"));
    const NonRegularFile settings(kind, f.dataFile("settings.dat"));
    if (!hall.failure().isEmpty() || !settings.failure().isEmpty())
        QSKIP(qPrintable(hall.failure() + settings.failure()));
    const QString cannotOpen = QStringLiteral("Nem lehet megnyitni a legjobbak listáját (%1): %2")
                                   .arg(QDir::toNativeSeparators(f.dataFile("HISCORE.DAT")), reason);

    f.start();
    MainWindow& w = f.main();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(child<QToolButton>(w, "soundButton")->isChecked());
    QCOMPARE(f.state().settings, Settings::defaults());
    {
        MessageBoxes boxes;
        w.showProblems();  // as the program does once its window is up
        for (int game = 1; game <= 2; ++game) {
            QVERIFY(activate(w));
            QTest::keyClick(&w, Qt::Key_F2);
        }
        QCOMPARE(boxes.texts, QStringList{cannotOpen});
    }
    child<QToolButton>(w, "hallOfFameButton")->click();
    const auto* table = child<QTableWidget>(f.windows->hallOfFame(), "table");
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("B3"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("10000"));
    QCOMPARE(table->item(0, 2)->text(), hallOfFameDate(QDate::currentDate()));
    QCOMPARE(table->item(9, 1)->text(), QStringLiteral("1000"));

    Said said;
    {
        const ModalAnswer answer(readAndAccept(said));
        QVERIFY(activate(w));
        QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
    QCOMPARE(said.text, CannotSaveSettings);
    QVERIFY(!said.critical);
    QVERIFY(!w.isVisible());
    QCOMPARE(hall.check(), QString());
    QCOMPARE(settings.check(), QString());
}

void FilesWindowTest::writeFailureKeepsTheGameOpen_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("retry");
    QTest::newRow("Ctrl+Q, then again with room") << "exit" << true;
    QTest::newRow("Ctrl+Q, then the close box") << "exit" << false;
    QTest::newRow("OK, then again with room") << "okButton" << true;
    QTest::newRow("Alapértelmezés, then again with room") << "defaultsButton" << true;
}

// A full disk: the file can be made but not written. The error box gives the reason, the old
// file stays, and the game (or the dialog) stays open for another try once there is room.
void FilesWindowTest::writeFailureKeepsTheGameOpen()
{
    QFETCH(QString, command);
    QFETCH(bool, retry);
    WindowFixture f;
    const SmallTmpfs disk(f.dataDir());
    if (!disk.mounted())
        QSKIP(qPrintable(disk.failure()));
    const QString path = f.dataFile("settings.dat");
    const StoredSettings old{Settings::defaults(), 41};
    QCOMPARE(writeSettingsFile(path, old), SettingsSave::Saved);
    f.start();
    f.edit([](GameState& s) {
        s.settings.noCrate = true;
        s.gameNumber = 42;
    });
    // The game in play is kept before the disk fills up: only the settings meet the full disk.
    f.main().run([](Game& g) { g.waitUntilKept(); });
    StoredSettings wanted{f.state().settings, 42};
    if (command == "defaultsButton")
        wanted.settings = Settings::defaults();
    const QString filler = f.dataFile("filler");
    QVERIFY(SmallTmpfs::fillUp(filler));
    MainWindow& w = f.main();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    Said said;
    if (command == "exit") {
        {
            const ModalAnswer answer(readAndAccept(said));
            QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_Q));
        }
        QVERIFY(w.isVisible());
        QCOMPARE(readFile(path), encodeSettingsFile(old));
        if (retry) {
            QVERIFY(QFile::remove(filler));
            QVERIFY(activate(w));
            QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_Q));
        } else {
            w.close();
        }
        QVERIFY(!w.isVisible());
    } else {
        SettingsDialog& dialog = f.windows->settings();
        std::optional<ModalAnswer> errorBox;
        bool openAfterError = false;
        const ModalAnswer answer([&](QWidget*) {
            errorBox.emplace(readAndAccept(said));  // the error box comes up within the click
            child<QPushButton>(dialog, qPrintable(command))->click();
            openAfterError = dialog.isVisible();
            QCOMPARE(readFile(path), encodeSettingsFile(old));
            QVERIFY(QFile::remove(filler));
            child<QPushButton>(dialog, qPrintable(command))->click();
        });
        child<QAction>(w, "settingsAction")->trigger();
        QVERIFY(openAfterError);
        QVERIFY(!dialog.isVisible());
        QVERIFY(w.isVisible());
    }
    QCOMPARE(said.text, QStringLiteral("Nem lehet menteni a beállításokat (%1): Megtelt a lemez")
                            .arg(QDir::toNativeSeparators(path)));
    QVERIFY(said.critical);
    QCOMPARE(said.title, QStringLiteral(BIMBULA_TITLE));
    QCOMPARE(readFile(path), encodeSettingsFile(retry ? wanted : old));
}

// Another game is in the middle of a save: Ctrl+Q's save waits for it, and meanwhile the window
// goes on with its timers and its painting instead of freezing. Once the other game is done the
// settings are saved under the lock and the game ends.
void FilesWindowTest::saveWaitingForAnotherGameLeavesTheWindowAlive()
{
    WindowFixture f;
    MainWindow& w = f.main();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    f.edit([](GameState& s) { s.settings.noCrate = true; });
    const QString path = f.dataFile("settings.dat");
    const QByteArray before = readFile(path);

    std::optional<SaveLock> otherGame(std::in_place, f.dataDir());
    QVERIFY(otherGame->held());
    bool waitedWithTheWindowAlive = false;
    QTimer::singleShot(100, &w, [&] {
        waitedWithTheWindowAlive = w.isVisible() && readFile(path) == before;
        w.repaint();
        otherGame.reset();
    });
    QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_Q));

    QVERIFY(waitedWithTheWindowAlive);
    QVERIFY(!otherGame);
    QVERIFY(!w.isVisible());
    QCOMPARE(readSettingsFile(path)->settings, f.state().settings);
    QVERIFY(!QFileInfo::exists(QDir(f.dataDir()).filePath(QLatin1String(SaveLockName))));
}

QTEST_MAIN(FilesWindowTest)
#include "tst_window_files.moc"
