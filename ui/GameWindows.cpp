/*
 * Makes the game's windows, connects their signals and answers the game's requests by passing them
 * to the window or helper that serves them. The main window comes first because the others are
 * built on it, and signals are connected once all windows exist. Requests that open a dialog
 * redraw the board beforehand.
 */
#include "ui/GameWindows.h"

#include "ui/AboutDialog.h"
#include "ui/FileTasks.h"
#include "ui/GiftChoiceDialog.h"
#include "ui/HallOfFameWindow.h"
#include "ui/HelpDialog.h"
#include "ui/MainWindow.h"
#include "ui/NameDialog.h"
#include "ui/PrizeDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/StatisticsDialog.h"

GameWindows::GameWindows(SoundSink& sound, const DataFolder& dataFolder, const std::function<void()>& windowMade)
    : effects_(sound)
{
    // windowMade may be empty, and calling an empty std::function throws, so it is tested at each
    // call.
    const auto made = [&] {
        if (windowMade)
            windowMade();
    };
    // GameHost is a private base, so the conversion is allowed only inside this class; make_unique
    // could not make it from *this.
    GameHost& host = *this;
    main_ = std::make_unique<MainWindow>(host, dataFolder);
    made();
    hallOfFame_ = std::make_unique<HallOfFameWindow>(*main_);
    made();
    about_ = std::make_unique<AboutDialog>(main_.get());
    made();
    name_ = std::make_unique<NameDialog>(main_.get());
    made();
    statistics_ = std::make_unique<StatisticsDialog>(main_.get());
    made();
    help_ = std::make_unique<HelpDialog>(main_.get());
    made();
    giftChoice_ = std::make_unique<GiftChoiceDialog>(main_.get());
    made();
    prize_ = std::make_unique<PrizeDialog>(main_.get());
    made();
    settings_ = std::make_unique<SettingsDialog>(*main_);
    connectWindows();
}

// The dialogs are children of the main window; each goes before it, so none is deleted twice.
GameWindows::~GameWindows() = default;

void GameWindows::connectWindows()
{
    MainWindow& main = *main_;
    QObject::connect(&main, &MainWindow::settingsChanged, hallOfFame_.get(), &HallOfFameWindow::render);
    QObject::connect(&main, &MainWindow::settingsChanged, settings_.get(), &SettingsDialog::render);
    // The window is also the connection's context: once it is destroyed the lambda is no longer
    // called, though the main window lives on a little longer.
    QObject::connect(&main, &MainWindow::hallOfFameToggled, hallOfFame_.get(), [this](bool shown) {
        if (shown)
            hallOfFame_->showList();
        else
            hallOfFame_->hide();
    });
    // The way back: the main window is told when the list is hidden.
    QObject::connect(hallOfFame_.get(), &HallOfFameWindow::hidden, &main, &MainWindow::hallOfFameHidden);
    QObject::connect(&main, &MainWindow::settingsRequested, settings_.get(), &SettingsDialog::openFromMenu);
    QObject::connect(&main, &MainWindow::helpRequested, help_.get(), &HelpDialog::showHelp);
    QObject::connect(&main, &MainWindow::aboutRequested, about_.get(), [this] {
        about_->showOver(main_->backgroundPicture());
        main_->redrawColourOrder();
    });
}

void GameWindows::playEffect(const QString& effectName)
{
    effects_.play(effectName);
}

// Before a dialog opens, the board shows the move that opened it.

int GameWindows::chooseGift()
{
    main_->render();
    return giftChoice_->choose();
}

void GameWindows::showPrize(quint8 gift)
{
    main_->render();
    prize_->showPrize(main_->pictures().icon(giftPicture(gift)), gift);
}

QString GameWindows::askPlayerName(const NameRequest& request)
{
    main_->render();
    return name_->ask(request);
}

void GameWindows::showStatistics(const GameStatistics& statistics)
{
    main_->render();
    statistics_->showStatistics(statistics);
}

// Needs hallOfFame_, which is null until the main window's constructor has returned.
void GameWindows::hallOfFameChanged(const HallOfFame& table)
{
    hallOfFame_->showEntries(table);
}

void GameWindows::runFileTask(const std::function<void()>& task)
{
    runFileTaskBesideTheWindows(task);
}
