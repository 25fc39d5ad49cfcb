#include "records/ReplaceFile.h"

#include <QSaveFile>

ReplaceResult replaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so a failing write shows in write()'s count: a buffered
    // QSaveFile loses a failed flush and commits the cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {ReplaceResult::CannotCreate, file.errorString()};
    // A short write sets no error; writing the rest again brings out the
    // system's reason.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return {ReplaceResult::WriteFailed, reason};
        }
        written += n;
    }
    if (!file.commit())
        return {ReplaceResult::WriteFailed, file.errorString()};
    return {};
}
