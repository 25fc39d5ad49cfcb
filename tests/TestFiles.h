#pragma once

#include "records/FileError.h"
#include "records/HallOfFame.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

// The file code under test: the system's calls, or Qt's alone (a build with BIMBULA_QT_FILES),
// which cannot give a replaced file back to its owner, knows a failure only as Qt words it, and
// names its temporaries as QSaveFile does.
#ifdef BIMBULA_QT_FILES
inline constexpr bool QtFileCode = true;
#else
inline constexpr bool QtFileCode = false;
#endif

// A temporary's name as the file code under test makes it: "HISCORE.DAT.AbCdEf.tmp" on the
// system's calls, "HISCORE.DAT.AbCdEf" from QSaveFile.
inline QString temporaryName(QString name)
{
    if (QtFileCode && name.endsWith(QLatin1String(".tmp")))
        name.chop(4);
    return name;
}

// What went wrong with a data file, for a failing test's message.
inline QString describe(const FileResult& result)
{
    if (result.ok())
        return QStringLiteral("ok");
    const FileProblem& p = *result.problem;
    return QStringLiteral("step %1 on %2: error %3 (%4), %5 entries")
        .arg(int(p.step))
        .arg(p.path)
        .arg(p.error)
        .arg(p.error > 0 ? qt_error_string(p.error) : QString())
        .arg(p.entriesFound);
}

// QCOMPARE's words for a problem.
inline char* toString(const FileProblem& problem)
{
    return qstrdup(qPrintable(describe(FileResult{problem, {}})));
}

// A hall of fame unlike the defaults in every field, with names that need the code page.
inline HallOfFame sampleHallOfFame()
{
    HallOfFame table;
    for (int place = 1; place <= HallOfFameSize; ++place) {
        HallOfFameEntry& entry = table[place - 1];
        entry.name = QStringLiteral("Kőműves Űrsula %1").arg(place);
        entry.points = 40000 - 2500 * place;
        entry.date = 45000 + place;
        entry.moves = quint16(100 + place);
        entry.holes = quint16(20 + place);
        entry.gifts = quint16(place);
    }
    return table;
}

// Bytes from hex text; spaces are ignored.
inline QByteArray hexBytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every name in a folder, hidden ones included.
inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Makes a directory and every file in it read-only for everyone while in scope.
class ReadOnlyDirectory {
public:
    explicit ReadOnlyDirectory(const QString& path) : dir_(path)
    {
        for (const QString& name : dir_.entryList(QDir::Files))
            QFile::setPermissions(dir_.filePath(name), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile::setPermissions(dir_.path(), ReadAndEnter);
    }
    ~ReadOnlyDirectory()
    {
        QFile::setPermissions(dir_.path(), ReadAndEnter | QFile::WriteOwner);
        for (const QString& name : dir_.entryList(QDir::Files))
            QFile::setPermissions(dir_.filePath(name),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    ReadOnlyDirectory(const ReadOnlyDirectory&) = delete;
    ReadOnlyDirectory& operator=(const ReadOnlyDirectory&) = delete;

private:
    static constexpr QFile::Permissions ReadAndEnter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                       | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QDir dir_;
};

// Lets no file of this process grow beyond maxBytes while in scope: a way
// to make a write fail after the file was created, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long maxBytes)
    {
#ifdef Q_OS_UNIX
        if (getrlimit(RLIMIT_FSIZE, &old_) != 0)
            return;
        rlimit limit = old_;
        limit.rlim_cur = rlim_t(maxBytes);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
#else
        Q_UNUSED(maxBytes);
#endif
    }
    ~FileSizeLimit()
    {
#ifdef Q_OS_UNIX
        if (active_)
            setrlimit(RLIMIT_FSIZE, &old_);
        if (oldHandler_ != SIG_ERR)
            std::signal(SIGXFSZ, oldHandler_);
#endif
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const
    {
        return active_;
    }

private:
    bool active_ = false;
#ifdef Q_OS_UNIX
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_ERR;
#endif
};
