#pragma once

#include "records/FileError.h"

#include <QCoreApplication>
#include <QString>

// The player's words for a data file the game could not use.
class FileProblemText {
    Q_DECLARE_TR_FUNCTIONS(FileProblemText)

public:
    // "Cannot open the hall of fame (/home/…/HISCORE.DAT): Permission denied"
    static QString message(const FileProblem& problem);
    // Why a file could not be read or saved: an errno value, or one of FileError.h's. Always
    // in the game's language; an error it has no words for is named by its code.
    static QString reason(int error);
    // Told in a plain message box rather than the error box: the settings' failure to be made,
    // and what the game did on its own (a file set aside, a save without the lock, a saved game
    // set aside).
    static bool isNotice(const FileProblem& problem);

private:
    static QString setAside(const FileProblem& problem);
    static QString gameInPlayMessage(const FileProblem& problem);
    static QString errorName(int error);
};
