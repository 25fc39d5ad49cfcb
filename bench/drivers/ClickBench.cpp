// Click latency on the real, shown main window: one click on a cell button until the
// window has repainted what changed. Usage: bimbula_bench_click game|bare [COUNT] [--server|--repaint]
//   by default the click is posted inside the program and timed until it has painted;
//   with --server it is made through the X server and timed until the server has the pixels;
//   with --repaint no click: the CPU time of the main thread for a repaint of the whole board.
#include "Timings.h"

#include "BareWindow.h"
#include "ServerClicks.h"
#include "records/DataFolder.h"
#include "sound/QtSoundSink.h"
#include "ui/Fonts.h"
#include "ui/GameWindows.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int WarmUpClicks = 100;
constexpr int WarmUpRepaints = 20;

// Counts the widgets painted, to prove that every timed click reached the screen.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

bool near(Cell a, Cell b, int distance)
{
    return std::abs(a.col - b.col) <= distance && std::abs(a.row - b.row) <= distance;
}

// The next four clicks on the game's own board: select a ball of the colour to move, click a
// cell too far to reach (drops it), select it again, step next to it. Empty when no ball can step.
std::vector<Cell> nextCycle(const GameState& state)
{
    std::vector<Cell> free;
    state.board.forEachCell([&](Cell cell) {
        if (state.board[cell] == EmptyCell)
            free.push_back(cell);
    });
    const quint8 colour = state.currentColour();
    if (!isBall(colour))
        return {};
    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row) {
            const Cell ball{col, row};
            if (state.board[ball] != colour)
                continue;
            const Cell* step = nullptr;
            const Cell* away = nullptr;
            for (const Cell& cell : free) {
                if (!step && near(cell, ball, 1))
                    step = &cell;
                if (!away && !near(cell, ball, 2))
                    away = &cell;
            }
            if (step && away)
                return {ball, *away, ball, *step};
        }
    return {};
}

using ClickSource = std::function<QAbstractButton*()>;

// Serves the game's clicks cycle by cycle, keeping the game alive between cycles.
ClickSource gameClicks(MainWindow& main)
{
    auto queue = std::make_shared<std::vector<Cell>>();
    return [&main, queue]() -> QAbstractButton* {
        if (queue->empty()) {
            // Steps cost life; an ended game would open its dialogs.
            if (main.game().state().life < 5)
                main.run([](Game& g) {
                    GameState state = g.state();
                    state.life = 20;
                    g.setState(state);
                });
            *queue = nextCycle(main.game().state());
            if (queue->empty()) {
                main.run([](Game& g) { g.newGame(); });
                *queue = nextCycle(main.game().state());
            }
            std::reverse(queue->begin(), queue->end());
        }
        const Cell cell = queue->back();
        queue->pop_back();
        return main.cellButton(cell);
    };
}

int measureThroughServer(QWidget& window, const ClickSource& nextButton, int clicks)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    ServerClicks server(window);
    if (server.failure()) {
        std::fprintf(stderr, "bimbula_bench_click: %s\n", server.failure());
        return 1;
    }
    Timings timings;
    int unpainted = 0;
    for (int i = 0; i < WarmUpClicks + clicks; ++i) {
        const double ms = server.click(nextButton());
        if (i < WarmUpClicks)
            continue;
        if (ms < 0)
            ++unpainted;
        else
            timings.record(ms);
    }
    timings.report("click");
    std::printf("click_unpainted %d\n", unpainted);
    return 0;
}

int measure(QWidget& window, const ClickSource& nextButton, int clicks)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    Timings timings;
    int unpainted = 0;
    for (int i = 0; i < WarmUpClicks + clicks; ++i) {
        QAbstractButton* button = nextButton();
        // Events from the click before belong to that click, not to this one.
        QCoreApplication::processEvents();
        const int paintsBefore = counter.paints;
        const auto click = [button] {
            QTest::mouseClick(button, Qt::LeftButton);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        };
        if (i < WarmUpClicks) {
            click();
            continue;
        }
        timings.time(click);
        if (counter.paints == paintsBefore)
            ++unpainted;
    }
    timings.report("click");
    std::printf("click_unpainted %d\n", unpainted);
    return 0;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The whole board marked for repainting, as when every cell changes at once, then painted and
// sent to the X server.
int measureRepaints(QWidget& window, QWidget& board, const QRect& area, int repaints)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    Timings timings;
    for (int i = 0; i < WarmUpRepaints + repaints; ++i) {
        QCoreApplication::processEvents();
        const double before = threadCpuMs();
        board.update(area);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        if (i >= WarmUpRepaints)
            timings.record(threadCpuMs() - before);
    }
    timings.report("repaint");
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int clicks = argc > 2 ? std::atoi(argv[2]) : 1000;
    const QLatin1String how(argc > 3 ? argv[3] : "");
    const bool server = how == QLatin1String("--server");
    const bool repaint = how == QLatin1String("--repaint");
    // The board is the cells' parent; the bare program's is its whole central widget.
    const auto run = [&](QWidget& window, const ClickSource& next, QWidget& board, const QRect& area) {
        if (repaint)
            return measureRepaints(window, board, area, clicks);
        return server ? measureThroughServer(window, next, clicks) : measure(window, next, clicks);
    };

    if (mode == QLatin1String("bare")) {
        BareWindow window;
        int next = 0;
        QWidget& board = *window.cell(0)->parentWidget();
        const QRect area = window.cell(0)->geometry().united(window.cell(BareWindow::CellCount - 1)->geometry());
        return run(
            window, [&] { return window.cell(next++ % BareWindow::CellCount); }, board, area);
    }
    if (mode != QLatin1String("game")) {
        std::fprintf(stderr, "usage: bimbula_bench_click game|bare [COUNT] [--server|--repaint]\n");
        return 2;
    }
    // Set up as the game's own start-up does, on a data folder of its own.
    setProgramIdentity();
    QApplication::setFont(pixelFont(11));
    QTemporaryDir data;
    QtSoundSink sound;
    GameWindows windows(sound, DataFolder(data.path()));
    MainWindow& main = windows.main();
    QWidget& board = *main.cellButton({1, 1})->parentWidget();
    return run(main, gameClicks(main), board, board.rect());
}
