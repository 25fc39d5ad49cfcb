#pragma once

#include <QByteArray>
#include <QString>

// The first 25 characters of a name; a character outside the basic plane
// counts as one and is never split.
QString cutPlayerName(const QString& name);

// Windows-1250 bytes of the cut name, one per character; a character the
// code page cannot hold becomes '?'.
QByteArray encodePlayerName(const QString& name);

QString decodePlayerName(const QByteArray& bytes);
