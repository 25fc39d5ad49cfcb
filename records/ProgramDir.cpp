/*
 * Asks Qt for the executable's folder, so QCoreApplication must exist first.
 */
#include "records/ProgramDir.h"

#include <QCoreApplication>

QString ProgramDir()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}
