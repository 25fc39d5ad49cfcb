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
    // Why a file could not be read or saved: an errno value, or one of FileError.h's.
    static QString reason(int error);
    // The settings' one failure, and a saved game set aside, told in a plain message box
    // rather than the error box.
    static bool isNotice(const FileProblem& problem);

private:
    static QString gameInPlayMessage(const FileProblem& problem);
};
