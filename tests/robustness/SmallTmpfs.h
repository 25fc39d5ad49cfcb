#pragma once

#include <QFile>
#include <QString>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>
#endif

// A 32 KiB tmpfs mounted on a directory while in scope: a disk small enough
// to fill up in a test. Mounting needs root; failure() says why it is not
// mounted.
class SmallTmpfs {
public:
    explicit SmallTmpfs(const QString& mountPoint) : mountPoint_(mountPoint.toLocal8Bit())
    {
#ifdef Q_OS_LINUX
        if (geteuid() != 0) {
            failure_ = QStringLiteral("mounting a small disk needs root");
            return;
        }
        if (mount("tmpfs", mountPoint_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=32k,mode=0777") != 0) {
            failure_ = QStringLiteral("cannot mount a small tmpfs: %1")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        mounted_ = true;
#else
        failure_ = QStringLiteral("mounting a small disk is only done on Linux");
#endif
    }
    ~SmallTmpfs()
    {
#ifdef Q_OS_LINUX
        // Detached if still busy, so the temporary directory can go anyway.
        if (mounted_ && umount2(mountPoint_.constData(), 0) != 0)
            umount2(mountPoint_.constData(), MNT_DETACH);
#endif
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const
    {
        return mounted_;
    }
    QString failure() const
    {
        return failure_;
    }

    // Writes a file at fillerPath until the disk refuses even one more byte; removing the file
    // makes the room again.
    static bool fillUp(const QString& fillerPath)
    {
        QFile filler(fillerPath);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) {
        }
        return filler.write("x", 1) <= 0;
    }

private:
    QByteArray mountPoint_;
    bool mounted_ = false;
    QString failure_;
};
