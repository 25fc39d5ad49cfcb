/*
 * Builds a window with a grid of checkable picture buttons beside some labels and a progress bar.
 * The constructor creates the widgets and connects three timers but leaves them stopped;
 * startTimers() sets them going. From then on clicks and timeouts each update a small part of the
 * window from the event loop.
 */
#include "BareWindow.h"

#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QToolButton>

namespace {

QIcon ball(QColor colour)
{
    QPixmap picture(24, 25);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(colour.darker());
    painter.drawEllipse(1, 1, 22, 22);
    return QIcon(picture);
}

}  // namespace

BareWindow::BareWindow()
{
    setWindowTitle(QStringLiteral("Bare Qt"));
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&New"));
    game->addAction(QStringLiteral("&Quit"), this, &QWidget::close);
    menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};
    for (int i = 0; i < 5; ++i)
        balls_[i] = ball(colours[i]);

    auto* central = new QWidget;
    central->setFixedSize(595, 346);
    for (int i = 0; i < CellCount; ++i) {
        auto* button = new QToolButton(central);
        // Row by row, ten to a row: index 37 lands in column 7, row 3, at x 252, y 96. The grid
        // takes 360 by 320 pixels, just clear of the labels at x 380 and the status line at y 326.
        button->setGeometry((i % 10) * 36, (i / 10) * 32, 36, 32);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(24, 25));
        button->setIcon(balls_[i % 5]);
        connect(button, &QToolButton::clicked, this, &BareWindow::cellClicked);
        cells_[i] = button;
    }
    score_ = new QLabel(QStringLiteral("000000"), central);
    score_->setGeometry(380, 10, 200, 30);
    clicks_ = new QLabel(central);
    clicks_->setGeometry(380, 50, 200, 20);
    life_ = new QProgressBar(central);
    life_->setGeometry(380, 80, 200, 20);
    life_->setValue(10);
    status_ = new QLabel(central);
    status_->setGeometry(0, 326, 595, 20);
    // The window takes ownership of central here, and so of the widgets parented to it.
    setCentralWidget(central);

    clock_.setInterval(1000);
    blinker_.setInterval(460);
    shuffler_.setInterval(2500);
    connect(&clock_, &QTimer::timeout, this, &BareWindow::tick);
    connect(&blinker_, &QTimer::timeout, this, &BareWindow::blink);
    connect(&shuffler_, &QTimer::timeout, this, &BareWindow::reshuffle);
}

void BareWindow::startTimers()
{
    clock_.start();
    blinker_.start();
    shuffler_.start();
}

void BareWindow::cellClicked()
{
    clicks_->setText(QString::number(++clickCount_));
    // Stays inside the bar's default range of 0 to 100: click 99 shows 99, click 100 starts again
    // at 0.
    life_->setValue(clickCount_ % 100);
}

void BareWindow::tick()
{
    ++seconds_;
    // Only the seconds are padded: 65 reads 1:05.
    status_->setText(QStringLiteral("%1:%2").arg(seconds_ / 60).arg(seconds_ % 60, 2, 10, QLatin1Char('0')));
}

void BareWindow::blink()
{
    score_->setText(score_->text() == QLatin1String("000000") ? QStringLiteral("000001") : QStringLiteral("000000"));
}

void BareWindow::reshuffle()
{
    ++shuffles_;
    // Counted up before use, so the first timeout touches cell 1 and the hundredth cell 0.
    cells_[shuffles_ % CellCount]->setIcon(balls_[shuffles_ % 5]);
}
