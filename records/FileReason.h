#pragma once

#include <QString>

// What stands at a data file's name when it is no file the game may use; errno values are
// positive, so these never clash with them.
inline constexpr int NotRegularFile = -1;  // a FIFO, a socket, a device
inline constexpr int LinkToNothing = -2;   // a link whose target does not exist

// Why a file could not be read or saved, for the player: the common reasons in Hungarian,
// the system's own text for the rest. error is an errno value or one of the two above.
QString fileErrorReason(int error);
