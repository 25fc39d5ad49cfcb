#pragma once

#include <QByteArray>
#include <QString>

// A name's length in characters: a character outside the basic plane counts as one.
int playerNameLength(const QString& name);

// The first 25 characters of a name, counted as playerNameLength counts them.
QString cutPlayerName(const QString& name);

// Windows-1250 bytes of the cut name, one per character; a character the
// code page cannot hold becomes '?'.
QByteArray encodePlayerName(const QString& name);

QString decodePlayerName(const QByteArray& bytes);
