/*
 * Connects the game engine with its windows. A board click or a restart goes to the Game method of
 * the same name, which works on the shared view; afterHandler then draws that view and reports
 * file errors. In the other direction the engine calls the GameHost methods, which read the
 * settings dialog or open a modal window and hand back its answer. The other windows are reached
 * through the global Form pointers, so they must exist before a handler or the engine needs them.
 */
#include "ui/uMain.h"

#include "records/SettingsFile.h"
#include "ui/BoardCell.h"
#include "ui/Fonts.h"
#include "ui/Forms.h"
#include "ui/WindowFrames.h"
#include "ui/uAbout.h"
#include "ui/uGenerate.h"
#include "ui/uHall.h"
#include "ui/uHelp.h"
#include "ui/uName.h"
#include "ui/uOptions.h"
#include "ui/uSelect.h"
#include "ui/uStat.h"

#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>

// Bases are built in the order of the class head, so the GameHost part already exists when Game
// receives the reference to it.
TForm1::TForm1(SoundSink& sound, const QString& dataDir, QWidget* parent)
    : QMainWindow(parent), Game(static_cast<GameHost&>(*this)), fx(sound)
{
    Form1 = this;
    this->dataDir = dataDir;
    ui.setupUi(this);
    setPixelFont(ui.lblScore, 23, true);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The fixed centre and the layout constraint together set the window's size: it follows its
    // contents and the user cannot resize it.
    ui.centralwidget->setFixedSize(595, 346);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // NoPicture matches widgets that show nothing yet, so the first sync draws each cell and
    // colour that has a picture.
    shownColorPictures.fill(NoPicture);
    for (auto& column : shownCellPictures)
        column.fill(NoPicture);

    // syncView goes through every entry of Buttons from 1 to BoardSize, so the cells must be made
    // before it runs.
    createBoard();
    connectHandlers();
    // Only the intervals are set here. startTimers starts the timers once the window is up.
    Timer2.setInterval(1000);
    Timer3.setInterval(460);
    Timer4.setInterval(2500);

    FormCreate();
    syncView();
}

// Clears the pointer that TForm2::hideEvent tests before it touches the main window.
TForm1::~TForm1()
{
    Form1 = nullptr;
}

void TForm1::createBoard()
{
    // Whole-number division: pixels left over stay as a strip at the right and bottom edges of the
    // panel.
    const int width = ui.Panel1->width() / BoardSize;
    const int height = ui.Panel1->height() / BoardSize;
    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row) {
            auto* button = new BoardCell(ui.Panel1);
            button->setObjectName(QStringLiteral("Cell%1_%2").arg(col).arg(row));
            // Columns and rows count from 1, so column 3 starts two cell widths from the left.
            // Index 0 of Buttons stays null.
            button->setGeometry((col - 1) * width, (row - 1) * height, width, height);
            button->setIconSize(ImageList::Size);
            // All cells share one slot, and these properties tell it which cell was clicked.
            button->setProperty("col", col);
            button->setProperty("row", row);
            connect(button, &QToolButton::clicked, this, &TForm1::BoardButtonClick);
            Buttons[col][row] = button;
        }
}

void TForm1::connectHandlers()
{
    connect(ui.BitBtn3, &QToolButton::clicked, this, &TForm1::BitBtn3Click);
    connect(ui.BitBtn1, &QToolButton::clicked, this, &TForm1::ReStartGame);
    connect(ui.jjtkkezdse1, &QAction::triggered, this, &TForm1::ReStartGame);
    connect(ui.SpeedButton1, &QToolButton::clicked, this, &TForm1::btnExitClick);
    connect(ui.Kilps1, &QAction::triggered, this, &TForm1::btnExitClick);
    connect(ui.btnSound, &QToolButton::clicked, this, &TForm1::btnSoundClick);
    connect(ui.bntHall, &QToolButton::clicked, this, &TForm1::LegjobbClick);
    connect(ui.Belltsok1, &QAction::triggered, this, &TForm1::Belltsokpanel1Click);
    connect(ui.Sg2, &QAction::triggered, this, &TForm1::Sg2Click);
    connect(ui.Nvjegy1, &QAction::triggered, this, &TForm1::Nvjegy1Click);
    connect(ui.Sznsklajrarajzolsa1, &QAction::triggered, this, &TForm1::Sznsklajrarajzolsa1Click);

    ReinitMenu = new QMenu(this);
    ReinitMenu->setObjectName(QStringLiteral("ReinitMenu"));
    ReinitMenu->addAction(ui.Sznsklajrarajzolsa1);
    for (QWidget* w : {static_cast<QWidget*>(ui.Label3), static_cast<QWidget*>(ui.color1), static_cast<QWidget*>(ui.color2),
                       static_cast<QWidget*>(ui.color3), static_cast<QWidget*>(ui.color4), static_cast<QWidget*>(ui.color5),
                       static_cast<QWidget*>(ui.TrackBar1), static_cast<QWidget*>(ui.BitBtn3)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in the coordinates of w, while popup needs screen coordinates.
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& pos) { ReinitMenu->popup(w->mapToGlobal(pos)); });
    }

    connect(&Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(&Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
    connect(&Timer4, &QTimer::timeout, this, &TForm1::Timer4Timer);
}

// The status line changes every second: only its text is touched, never the layout.
void TForm1::Timer2Timer()
{
    Game::Timer2Timer();
    ui.StatusBar1->setText(view.StatusBar1);
}

void TForm1::Timer3Timer()
{
    // The tick can also end the blinking, because syncGauges decides again whether Timer3 should
    // run.
    Game::Timer3Timer();
    syncGauges();
}

void TForm1::Timer4Timer()
{
    // Most ticks find the countdown still running and change nothing.
    const bool due = GiftCountdown < 1;
    // The countdown is tested before this call because the call may change it. At 0 the cells are
    // redrawn afterwards; at 1 they are left alone.
    Game::Timer4Timer();
    if (due)
        syncCells();
}

void TForm1::startTimers()
{
    // Must be set before syncBlinkTimer, which keeps Timer3 stopped while this is false.
    timersStarted = true;
    Timer2.start();
    Timer4.start();
    syncBlinkTimer();
}

void TForm1::afterHandler()
{
    syncView();
    showErrors();
}

void TForm1::showErrors()
{
    // takeErrors is called once, before the first box opens. Each error then gets its own modal
    // box.
    for (const QString& error : takeErrors())
        QMessageBox::critical(this, QStringLiteral("Bimbula 3.0"), error);
}

// --- handlers -------------------------------------------------------------

void TForm1::BoardButtonClick()
{
    // sender() is set only while a signal is being delivered, so this method must be run by a
    // cell's click and not called directly.
    const QObject* button = sender();
    Game::BoardButtonClick(button->property("col").toInt(), button->property("row").toInt());
    afterHandler();
}

void TForm1::BitBtn3Click()
{
    Game::BitBtn3Click();
    afterHandler();
}

void TForm1::ReStartGame()
{
    Game::ReStartGame();
    afterHandler();
}

void TForm1::btnExitClick()
{
    PlayFx(QStringLiteral("fx_click"));
    // The settings are saved first, since close() leads through closeEvent to the end of the event
    // loop.
    Belltsokmentse1Click();
    close();
}

void TForm1::btnSoundClick()
{
    PlayFx(QStringLiteral("Fx_click"));
    // The button has already toggled by the time its click arrives, so its checked state is the
    // new setting.
    SoundOn = ui.btnSound->isChecked();
    view.soundButtonPressed = SoundOn;
    // A real change runs TForm10::CheckBox3Click, which also enables or disables the sound
    // controls there.
    Form10->ui.CheckBox3->setChecked(SoundOn);
}

void TForm1::LegjobbClick()
{
    PlayFx(QStringLiteral("Fx_Click"));
    if (ui.bntHall->isChecked()) {
        Form2->writeHeaders();
        Form2->FillHallGrid();
        Form2->show();
    } else {
        Form2->hide();
    }
}

void TForm1::Belltsokpanel1Click()
{
    Form10->showBackgroundPreview();
    Form10->exec();
    // The options were applied while the dialog was open. This redraw follows however it was
    // closed.
    UpdateLifeColors();
    afterHandler();
}

void TForm1::Belltsokmentse1Click()
{
    Form10->saveSettings();
    RedrawColorOrder();
    syncColorOrder(true);
}

void TForm1::Sg2Click()
{
    Form7->exec();
}

void TForm1::Nvjegy1Click()
{
    Form3->setBackdrop(backgroundPicture());
    Form3->exec();
    RedrawColorOrder();
    syncColorOrder(true);
}

void TForm1::Sznsklajrarajzolsa1Click()
{
    RedrawColorOrder();
    syncColorOrder(true);
}

void TForm1::Play()
{
    PlayFx(Form10->PreviewFx);
}

// The background shows only through holes, and there are none yet: it is read just after
// the window first appears, which keeps its decoding out of the start.
QPixmap TForm1::backgroundPicture()
{
    // The label doubles as the cache: the first caller loads the picture into it, and the about
    // dialog and the settings preview get the same one.
    if (ui.Image1->pixmap().isNull())
        ui.Image1->setPixmap(resourceIcon(QStringLiteral("background")).pixmap(QSize(360, 350), devicePixelRatioF()));
    return ui.Image1->pixmap();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first showing centres the window; later ones leave it where the user put it.
    if (!centered) {
        centered = true;
        WindowFrames::centerOnScreen(this);
        QTimer::singleShot(0, this, &TForm1::backgroundPicture);
    }
    Sznsklajrarajzolsa1Click();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // The hall of fame may still be open; closing the main window ends the program all the same.
    QCoreApplication::quit();
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange comes on losing focus as well. The second test limits the redraw to gaining
    // it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Sznsklajrarajzolsa1Click();
}

// --- what the game asks of the windows ------------------------------------

void TForm1::playSound(const QString& name) { fx.play(name); }

// Reads the live box rather than the stored settings, so the engine must not ask before Form10
// exists, which is after this window's constructor has run.
bool TForm1::optionChecked(Option option) const { return Form10->optionBox(option)->isChecked(); }

int TForm1::giftFrequency() const { return Form10->ui.TrackBar1->value(); }

int TForm1::chooseGift()
{
    // The dialog blocks until it is closed, so the board behind it is brought up to date first.
    syncView();
    Form8->exec();
    return Form8->selectedIndex();
}

void TForm1::showPrize(int k)
{
    syncView();
    // Prize k has picture k + 4: k = 1 shows picture 5.
    Form9->showPrize(ImageList1.icon(k + 4), prizeText(k));
}

QString TForm1::askPlayerName(const NameDialogTexts& texts)
{
    syncView();
    return Form4->askName(texts);
}

void TForm1::showStatistics(const StatisticsTexts& texts)
{
    syncView();
    Form6->showStatistics(texts);
}

void TForm1::hallOfFameChanged() { Form2->FillHallGrid(); }
