#pragma once

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

// Root passes every permission check, so a fault made of permission bits
// needs the test to run as "nobody" while this is in scope. Both the real
// and the effective user change: QSaveFile asks access() whether an existing
// file is writable, and access() answers for the real user. Root stays the
// saved user, which lets the destructor return to it. Outside root, or away
// from Linux, it changes nothing.
class RunAsNobody {
public:
    RunAsNobody()
    {
#ifdef Q_OS_LINUX
        dropped_ = geteuid() == 0 && setresuid(Nobody, Nobody, 0) == 0;
#endif
    }
    ~RunAsNobody()
    {
#ifdef Q_OS_LINUX
        if (dropped_ && setresuid(0, 0, 0) != 0)
            qFatal("cannot return to root after running as nobody");
#endif
    }
    // False when root could not become nobody, so permission bits do not bite.
    bool permissionsApply() const
    {
#ifdef Q_OS_LINUX
        return dropped_ || geteuid() != 0;
#else
        return true;
#endif
    }

    RunAsNobody(const RunAsNobody&) = delete;
    RunAsNobody& operator=(const RunAsNobody&) = delete;

private:
    static constexpr int Nobody = 65534;
    bool dropped_ = false;
};
