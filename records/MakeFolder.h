#pragma once

#include <QString>

// Makes the folder and every missing folder above it. 0 when it is there, otherwise why the
// step that failed did: EACCES where the player may not add a folder, ENOTDIR where a file
// stands in the way.
int makeFolder(const QString& path);
