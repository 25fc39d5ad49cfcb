#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

// Ends the test process with a message when the scope takes longer than the given seconds: a
// step that may block for good (opening a FIFO) fails the test instead of hanging it.
class HangGuard {
public:
    explicit HangGuard(unsigned seconds = 10)
    {
#ifdef Q_OS_UNIX
        struct sigaction action = {};
        action.sa_handler = &HangGuard::hung;
        sigemptyset(&action.sa_mask);
        sigaction(SIGALRM, &action, &old_);
        alarm(seconds);
#else
        Q_UNUSED(seconds);
#endif
    }
    ~HangGuard()
    {
#ifdef Q_OS_UNIX
        alarm(0);
        sigaction(SIGALRM, &old_, nullptr);
#endif
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
#ifdef Q_OS_UNIX
    static void hung(int)
    {
        static const char message[] = "FAIL: blocked, most likely opening a FIFO or a device\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
        _exit(3);
    }
    struct sigaction old_ = {};
#endif
};
