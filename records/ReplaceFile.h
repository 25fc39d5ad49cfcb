#pragma once

#include <QByteArray>
#include <QString>

struct ReplaceResult {
    enum Outcome { Replaced, CannotCreate, WriteFailed };
    Outcome outcome = Replaced;
    QString reason;   // the system's text when it failed
};

// Writes bytes to a temporary file beside path and renames it over path, so
// a failure at any step leaves the old file exactly as it was.
ReplaceResult replaceFile(const QString& path, const QByteArray& bytes);
