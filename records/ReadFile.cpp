/*
 * Reads the start of a regular file in two steps: the name is looked up first, which sorts out
 * missing and unusable files, and only then opened and read. One version works on POSIX calls, the
 * other on QFile; both report through the same ReadResult.
 */
#include "records/ReadFile.h"

#include "records/FileError.h"

#include <QFile>

#if defined(Q_OS_UNIX) && !defined(BIMBULA_QT_FILES)
#include "records/FileKind.h"

#include <fcntl.h>
#include <unistd.h>

ReadResult readRegularFile(const QString& path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    const auto cannotOpen = [](int error) { return ReadResult{ReadResult::CannotOpen, {}, error}; };
    struct stat st;
    const int kind = lookUpRegularFile(name.constData(), st);
    if (kind == ENOENT)
        return {ReadResult::Missing, {}, 0};
    if (kind != 0)
        return cannotOpen(kind);
    // Non-blocking all the same, should a FIFO have taken the file's place since the look.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return cannotOpen(errno);
    // Asks the open descriptor, not the name, since another file may have taken the name after the
    // look-up.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return cannotOpen(NotRegularFile);
    }
    ReadResult result;
    // Room for the full limit is taken up front and cut to the bytes received after the loop, also
    // when reading failed.
    result.bytes.resize(maxBytes);
    qint64 got = 0;
    while (got < maxBytes) {
        const ssize_t n = ::read(fd, result.bytes.data() + got, size_t(maxBytes - got));
        // A signal interrupted the call before any data came; the same read is repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.outcome = ReadResult::ReadFailed;
            result.error = errno;
            break;
        }
        // Zero means the end of the file, so a file shorter than maxBytes is no error.
        if (n == 0)
            break;
        got += n;
    }
    result.bytes.resize(got);
    ::close(fd);
    return result;
}

#else
#include "records/QtFileKind.h"

ReadResult readRegularFile(const QString& path, qint64 maxBytes)
{
    const int kind = lookUpRegularFile(path);
    if (kind == ENOENT)
        return {ReadResult::Missing, {}, 0};
    if (kind != 0)
        return {ReadResult::CannotOpen, {}, kind};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {ReadResult::CannotOpen, {}, systemError(file)};
    ReadResult result;
    result.bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) {
        result.outcome = ReadResult::ReadFailed;
        result.error = systemError(file);
    }
    return result;
}
#endif
