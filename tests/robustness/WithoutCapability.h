#pragma once

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

// Takes one capability out of this thread's effective set while in scope; root keeps the others.
// dropped() is false where it could not be done.
class WithoutCapability {
public:
    explicit WithoutCapability(int capability)
    {
#ifdef Q_OS_LINUX
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &header_, old_) != 0)
            return;
        __user_cap_data_struct reduced[2] = {old_[0], old_[1]};
        reduced[capability / 32].effective &= ~(1u << (capability % 32));
        dropped_ = (old_[capability / 32].effective & (1u << (capability % 32))) != 0
                   && ::syscall(SYS_capset, &header_, reduced) == 0;
#else
        Q_UNUSED(capability);
#endif
    }
    ~WithoutCapability()
    {
#ifdef Q_OS_LINUX
        if (dropped_)
            ::syscall(SYS_capset, &header_, old_);
#endif
    }
    WithoutCapability(const WithoutCapability&) = delete;
    WithoutCapability& operator=(const WithoutCapability&) = delete;

    bool dropped() const
    {
        return dropped_;
    }

private:
#ifdef Q_OS_LINUX
    __user_cap_header_struct header_{};
    __user_cap_data_struct old_[2]{};
#endif
    bool dropped_ = false;
};
