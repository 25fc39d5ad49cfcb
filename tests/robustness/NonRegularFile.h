#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// What may stand at a data file's name instead of a file.
enum class NotRegular { Fifo, Socket, Directory, LinkToFifo, LinkToDevice, LinkToDirectory, DanglingLink };

// Makes one at path while in scope. A FIFO is held open for reading and writing without
// blocking, so a save that wrongly opened it would not block but leave its bytes, which check()
// finds; a load that wrongly read it would block, which a HangGuard turns into a failure.
// Link targets live in a folder of their own.
class NonRegularFile {
public:
    NonRegularFile(NotRegular kind, const QString& path) : kind_(kind), path_(path)
    {
        const QString target = targets_.filePath(QStringLiteral("target"));
        switch (kind) {
        case NotRegular::Fifo:
            makeFifo(path);
            break;
        case NotRegular::Socket:
            makeSocket(path);
            break;
        case NotRegular::Directory:
            makeDirectory(path);
            break;
        case NotRegular::LinkToFifo:
            makeFifo(target);
            link(target);
            break;
        case NotRegular::LinkToDevice:
            link(QStringLiteral("/dev/zero"));
            break;
        case NotRegular::LinkToDirectory:
            makeDirectory(target);
            link(target);
            break;
        case NotRegular::DanglingLink:
            link(target);
            break;
        }
    }
    ~NonRegularFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    NonRegularFile(const NonRegularFile&) = delete;
    NonRegularFile& operator=(const NonRegularFile&) = delete;

    // Empty when it was made, otherwise why not.
    QString failure() const { return failure_; }

    // Empty when it is still what it was made as and nothing was written into it.
    QString check() const
    {
        struct stat st;
        if (::lstat(encoded(path_).constData(), &st) != 0)
            return QStringLiteral("%1 is gone").arg(path_);
        const bool isLink = kind_ >= NotRegular::LinkToFifo;
        if (isLink != S_ISLNK(st.st_mode))
            return QStringLiteral("%1 changed its kind").arg(path_);
        if (isLink && QFile::symLinkTarget(path_) != QFileInfo(linkTarget_).absoluteFilePath())
            return QStringLiteral("%1 points elsewhere").arg(path_);
        if (kind_ == NotRegular::Fifo && !S_ISFIFO(st.st_mode))
            return QStringLiteral("%1 is no FIFO any more").arg(path_);
        if (kind_ == NotRegular::Socket && !S_ISSOCK(st.st_mode))
            return QStringLiteral("%1 is no socket any more").arg(path_);
        if (fd_ >= 0 && kind_ != NotRegular::Socket) {
            char byte;
            if (::read(fd_, &byte, 1) != -1 || errno != EAGAIN)
                return QStringLiteral("something was written into the FIFO");
        }
        if (!directory_.isEmpty()) {
            const QDir dir(directory_);
            if (dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) != QStringList{"keep.txt"})
                return QStringLiteral("the folder's contents changed");
        }
        if (kind_ == NotRegular::DanglingLink && QFileInfo::exists(linkTarget_))
            return QStringLiteral("the link's missing target was made");
        return {};
    }

private:
    static QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

    void makeFifo(const QString& path)
    {
        if (::mkfifo(encoded(path).constData(), 0666) != 0) {
            failure_ = QStringLiteral("mkfifo: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        fd_ = ::open(encoded(path).constData(), O_RDWR | O_NONBLOCK);
    }

    void makeSocket(const QString& path)
    {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = encoded(path);
        if (fd_ < 0 || size_t(name.size()) >= sizeof address.sun_path) {
            failure_ = QStringLiteral("no socket at so long a path");
            return;
        }
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            failure_ = QStringLiteral("bind: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }

    void makeDirectory(const QString& path)
    {
        directory_ = path;
        QFile keep(QDir(path).filePath(QStringLiteral("keep.txt")));
        if (!QDir().mkdir(path) || !keep.open(QIODevice::WriteOnly) || keep.write("kept") != 4)
            failure_ = QStringLiteral("cannot make the folder %1").arg(path);
    }

    void link(const QString& target)
    {
        linkTarget_ = target;
        if (!QFile::link(target, path_))
            failure_ = QStringLiteral("cannot link %1 to %2").arg(path_, target);
    }

    NotRegular kind_;
    QString path_;
    QTemporaryDir targets_;
    QString linkTarget_;
    QString directory_;
    int fd_ = -1;
    QString failure_;
};
