#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken promise aborts, which libFuzzer reports as a crash and keeps the
// input that caused it.
[[noreturn]] inline void fuzzFailure(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: does not hold: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_REQUIRE(condition) ((condition) ? void() : fuzzFailure(#condition, __FILE__, __LINE__))

inline QByteArray inputBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The readers take a path, so every input goes through a real file, always
// the same one in a directory of this process's own.
inline QString writeScratchFile(const char* name, const QByteArray& bytes)
{
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fuzzFailure("the scratch file can be written", __FILE__, __LINE__);
    return path;
}

inline QByteArray readScratchFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
