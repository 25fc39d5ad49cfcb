/*
 * Runs a task on a worker thread while the caller waits, at first blocked, then in a local event
 * loop that polls the task's future.
 */
#include "ui/FileTasks.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <future>
#include <thread>

namespace {

constexpr std::chrono::milliseconds Frame{16};
constexpr std::chrono::milliseconds LookAgainEvery{5};

}  // namespace

void runFileTaskBesideTheWindows(const std::function<void()>& task)
{
    std::packaged_task<void()> work(task);
    std::future<void> done = work.get_future();
    std::thread worker(std::move(work));
    if (done.wait_for(Frame) != std::future_status::ready) {
        QEventLoop loop;
        QTimer lookAgain;
        lookAgain.setInterval(LookAgainEvery);
        QObject::connect(&lookAgain, &QTimer::timeout, &loop, [&] {
            if (done.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                loop.quit();
        });
        lookAgain.start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // join() comes before get(), which throws the task's exception again here: destroying a thread
    // not yet joined would end the program.
    worker.join();
    done.get();
}
