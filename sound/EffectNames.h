#pragma once

#include <QString>
#include <QStringList>

// The built-in effects, named as their resources: upper case.
const QStringList& effectNames();

// The effect a caller's name stands for. Blanks and control characters around
// the name and the letter case do not matter; "" when no effect has that name.
QString resolveEffectName(const QString& name);
