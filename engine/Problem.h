#pragma once

#include <QString>

// Something to tell the player once the command that met it has left the game consistent.
struct Problem {
    enum Kind {
        Notice,     // a plain message box
        FileError,  // the application's error box
    };
    Kind kind = FileError;
    QString text;
};
