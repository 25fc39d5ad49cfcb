#include "ui/MainWindow.h"

#include "ui/Accessibility.h"
#include "ui/Announcer.h"
#include "ui/BoardCell.h"
#include "ui/BoardCursor.h"
#include "ui/BoardSurface.h"
#include "ui/FileProblemText.h"
#include "ui/Fonts.h"
#include "ui/Narration.h"
#include "ui/Version.h"
#include "ui/WindowFrames.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace {

constexpr int ClockInterval = 1000;
constexpr int BlinkInterval = 460;

// The game's keys work from every window of the game, but Qt lets them through also over a
// modal dialog while a popup (a text box's context menu) is open: they would then play on in
// the middle of that dialog, or open it again inside itself. Only with no modal window up.
void whenNoDialogIsUp(QAction* action, QObject* receiver, const std::function<void()>& command)
{
    QObject::connect(action, &QAction::triggered, receiver, [command] {
        if (!QApplication::activeModalWidget())
            command();
    });
}

}  // namespace

MainWindow::MainWindow(GameHost& host, const DataFolder& dataFolder, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::MainWindow>()), game_(host, dataFolder)
{
    registerAccessibleWidgets();
    ui_->setupUi(this);
    setWindowTitle(QStringLiteral(BIMBULA_TITLE));
    setPixelFont(ui_->scoreLabel, 23, true);
    const std::pair<QAbstractButton*, const char*> glyphs[] = {
        {ui_->hallOfFameButton, "glyph_bulb"}, {ui_->soundButton, "glyph_sound"}, {ui_->newGameButton, "glyph_pencil"},
        {ui_->exitButton, "glyph_exit"},       {ui_->skipButton, "glyph_arrow"},
    };
    for (auto [button, glyph] : glyphs)
        button->setIcon(pictureIcon(QLatin1String(glyph)));
    ui_->banner->setPixmap(picture(QStringLiteral("logo"), devicePixelRatioF()));
    ui_->background->setPixmap(picture(QStringLiteral("background"), devicePixelRatioF()));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    ui_->centralWidget->setFixedSize(595, 346);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // A hole shows what lies under the board: the background picture or, with that switched
    // off, the board's dark floor, so a hole never looks like a free cell.
    QPalette floor = ui_->board->palette();
    floor.setColor(QPalette::Window, QColor(0x2a, 0x28, 0x36));
    ui_->board->setPalette(floor);
    new BoardSurface(ui_->board);

    // What each of the player's commands did, told to assistive technology.
    announcer_ = new Announcer(ui_->centralWidget);
    createBoard();
    createTimers();
    connectCommands();
    connectKeyboard();
    game_.start();
    render();
}

MainWindow::~MainWindow() = default;

QAbstractButton* MainWindow::cellButton(Cell cell) const
{
    return cells_[cellIndex(cell)];
}

Cell MainWindow::cursorCell() const
{
    return cursor_->cell();
}

void MainWindow::activateCell(Cell cell)
{
    runAndTell([cell](Game& g) { g.clickCell(cell); }, &Narration::cellAction);
}

void MainWindow::createBoard()
{
    const int width = ui_->board->width() / BoardSize;
    const int height = ui_->board->height() / BoardSize;
    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row) {
            const Cell cell{col, row};
            auto* button = new BoardCell(cell, ui_->board);
            button->setObjectName(QStringLiteral("cell%1_%2").arg(col).arg(row));
            button->setGeometry((col - 1) * width, (row - 1) * height, width, height);
            button->setIconSize(BoardPictures::Size);
            connect(button, &QAbstractButton::clicked, this, [this, cell] {
                cursor_->setCell(cell);
                activateCell(cell);
            });
            cells_[cellIndex(cell)] = button;
        }
}

void MainWindow::createTimers()
{
    const auto timer = [this](const char* name, int interval, const std::function<void()>& tick) {
        auto* t = new QTimer(this);
        t->setObjectName(QLatin1String(name));
        t->setInterval(interval);
        connect(t, &QTimer::timeout, this, tick);
        return t;
    };
    clockTimer_ = timer("clockTimer", ClockInterval, [this] { run([](Game& g) { g.tickClock(); }); });
    blinkTimer_ = timer("blinkTimer", BlinkInterval, [this] { run([](Game& g) { g.tickBlink(); }); });
    // A gift may come anywhere on the board: where it came is told.
    giftTimer_ = timer("giftTimer", GiftInterval,
                       [this] { runAndTell([](Game& g) { g.tickGift(); }, &Narration::giftArrival); });
    // Armed for one beat at a time, and only while a gift can arrive (see renderGiftTimer).
    giftTimer_->setSingleShot(true);
    giftTimer_->setTimerType(Qt::PreciseTimer);
}

void MainWindow::connectCommands()
{
    const auto restart = [this] { runAndTell([](Game& g) { g.restart(); }, &Narration::restart); };
    connect(ui_->newGameButton, &QAbstractButton::clicked, this, restart);
    whenNoDialogIsUp(ui_->newGameAction, this, restart);
    connect(ui_->skipButton, &QAbstractButton::clicked, this,
            [this] { runAndTell([](Game& g) { g.skipColour(); }, &Narration::skip); });
    connect(ui_->soundButton, &QAbstractButton::clicked, this,
            [this](bool on) { run([on](Game& g) { g.switchSound(on); }); });
    connect(ui_->hallOfFameButton, &QAbstractButton::clicked, this, [this](bool shown) {
        run([](Game& g) { g.playSound(Sound::Click); });
        emit hallOfFameToggled(shown);
    });
    connect(ui_->exitButton, &QAbstractButton::clicked, this, &MainWindow::exitGame);
    whenNoDialogIsUp(ui_->exitAction, this, [this] { exitGame(); });
    whenNoDialogIsUp(ui_->settingsAction, this, [this] { emit settingsRequested(); });
    whenNoDialogIsUp(ui_->helpAction, this, [this] { emit helpRequested(); });
    whenNoDialogIsUp(ui_->aboutAction, this, [this] { emit aboutRequested(); });
    connect(ui_->redrawColourOrderAction, &QAction::triggered, this, &MainWindow::redrawColourOrder);

    colourOrderMenu_ = new QMenu(this);
    colourOrderMenu_->setObjectName(QStringLiteral("colourOrderMenu"));
    colourOrderMenu_->addAction(ui_->redrawColourOrderAction);
    // The turn slider is disabled, so its right clicks reach the window behind it: the menu
    // is offered there, for the whole colour-order area.
    ui_->centralWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_->centralWidget, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QList<QWidget*> colourOrderArea{ui_->colourOrderLabel,  ui_->colourOrderImage1, ui_->colourOrderImage2,
                                              ui_->colourOrderImage3, ui_->colourOrderImage4, ui_->colourOrderImage5,
                                              ui_->turnSlider,        ui_->skipButton};
        if (colourOrderArea.contains(ui_->centralWidget->childAt(pos)))
            colourOrderMenu_->popup(ui_->centralWidget->mapToGlobal(pos));
    });
}

// The board takes the keys: a cursor to move and act with. The skip has a key of its own that
// works wherever the focus is, as the menu keys do.
void MainWindow::connectKeyboard()
{
    cursor_ = new BoardCursor(ui_->board, [this](Cell cell) { return cells_[cellIndex(cell)]; });
    connect(cursor_, &BoardCursor::activated, this, &MainWindow::activateCell);

    auto* skip = new QAction(this);
    skip->setObjectName(QStringLiteral("skipAction"));
    skip->setShortcut(Qt::Key_F3);
    skip->setShortcutContext(Qt::ApplicationShortcut);
    addAction(skip);
    whenNoDialogIsUp(skip, ui_->skipButton, [this] { ui_->skipButton->click(); });

    setTabOrder(ui_->board, ui_->hallOfFameButton);
    setTabOrder(ui_->hallOfFameButton, ui_->soundButton);
    setTabOrder(ui_->soundButton, ui_->newGameButton);
    setTabOrder(ui_->newGameButton, ui_->exitButton);
}

void MainWindow::run(const std::function<void(Game&)>& command)
{
    ++runningCommands_;
    command(game_);
    --runningCommands_;
    render();
    // A timer may tick while a dialog of a command is open; what that command met waits for it,
    // and so does keeping the game, which is whole only between commands.
    if (runningCommands_ == 0) {
        game_.keepGameInPlay();
        showProblems();
    }
}

void MainWindow::runAndTell(const std::function<void(Game&)>& command, Telling tell)
{
    const GameState before = game_.state();
    run(command);
    announcer_->announce(tell(before, game_.state()));
}

void MainWindow::editSettings(const std::function<void(Settings&)>& edit)
{
    run([&edit](Game& g) {
        Settings settings = g.state().settings;
        edit(settings);
        g.changeSettings(settings);
    });
}

void MainWindow::showProblems()
{
    for (const FileProblem& problem : game_.takeProblems()) {
        QWidget* parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
        const QString title = QStringLiteral(BIMBULA_TITLE);
        if (FileProblemText::isNotice(problem))
            QMessageBox::information(parent, title, FileProblemText::message(problem));
        else
            QMessageBox::critical(parent, title, FileProblemText::message(problem));
    }
}

void MainWindow::startTimers()
{
    timersStarted_ = true;
    clockTimer_->start();
    giftBeat_.start();
    render();
}

SettingsSave MainWindow::saveSettings()
{
    SettingsSave result = SettingsSave::Saved;
    run([&result](Game& g) { result = g.saveSettings(); });
    redrawColourOrder();
    return result;
}

void MainWindow::exitGame()
{
    run([](Game& g) { g.playSound(Sound::Click); });
    if (saveSettings() != SettingsSave::WriteFailed)
        close();
}

void MainWindow::hallOfFameHidden()
{
    ui_->hallOfFameButton->setChecked(false);
}

QPixmap MainWindow::backgroundPicture() const
{
    return ui_->background->pixmap();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!centred_) {
        centred_ = true;
        WindowFrames::centerOnScreen(this);
        ui_->board->setFocus();
    }
    redrawColourOrder();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // However the window closes, the game in play is there at the next start, to the second.
    if (runningCommands_ == 0) {
        game_.keepGameInPlay(Game::ClockKeeping::ToTheSecond);
        game_.waitUntilKept();
    }
    // The hall of fame may still be open; closing the main window ends the program all the same.
    QCoreApplication::quit();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        redrawColourOrder();
}
