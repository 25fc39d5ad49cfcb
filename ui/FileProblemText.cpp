#include "ui/FileProblemText.h"

#include "records/HallOfFame.h"

#include <QDir>
#include <cerrno>

bool FileProblemText::isNotice(const FileProblem& problem)
{
    using Step = FileProblem::Step;
    if (problem.file == DataFile::GameInPlayFile)
        return (problem.step == Step::Damaged || problem.step == Step::TooNew) && problem.error == 0;
    return problem.file == DataFile::SettingsFile && problem.step == Step::Create;
}

QString FileProblemText::message(const FileProblem& problem)
{
    using Step = FileProblem::Step;
    if (problem.file == DataFile::GameInPlayFile)
        return gameInPlayMessage(problem);
    const QString path = QDir::toNativeSeparators(problem.path);
    if (problem.file == DataFile::SettingsFile) {
        if (problem.step == Step::Create)
            return tr("The settings cannot be saved. The disk may be write-protected or full.");
        return tr("Cannot save the settings (%1): %2").arg(path, reason(problem.error));
    }
    switch (problem.step) {
    case Step::Create:
        return tr("Cannot create the hall of fame (%1): %2").arg(path, reason(problem.error));
    case Step::Save:
        return tr("Cannot save the hall of fame (%1): %2").arg(path, reason(problem.error));
    case Step::Open:
        return tr("Cannot open the hall of fame (%1): %2").arg(path, reason(problem.error));
    case Step::Read:
        return tr("Error while reading the hall of fame (%1): %2").arg(path, reason(problem.error));
    case Step::Incomplete:
    case Step::Remove:
    case Step::Damaged:
    case Step::TooNew:
        break;
    }
    return tr("The hall of fame (%1) is incomplete: %2")
        .arg(path, tr("it holds only %n of its %1 entries.", nullptr, problem.entriesFound).arg(HallOfFameSize));
}

QString FileProblemText::gameInPlayMessage(const FileProblem& problem)
{
    using Step = FileProblem::Step;
    const QString path = QDir::toNativeSeparators(problem.path);
    const bool setAside = problem.error == 0;
    switch (problem.step) {
    case Step::Create:
    case Step::Save:
        return tr("Cannot keep the game in play (%1): %2. The game goes on, and is kept again as soon as the "
                  "file can be written.")
            .arg(path, reason(problem.error));
    case Step::Open:
        return tr("Cannot open the saved game (%1): %2. A new game starts.").arg(path, reason(problem.error));
    case Step::Read:
        return tr("Error while reading the saved game (%1): %2. A new game starts.").arg(path, reason(problem.error));
    case Step::Remove:
        return tr("Cannot remove the saved game of the game that ended (%1): %2.").arg(path, reason(problem.error));
    case Step::Damaged:
        if (setAside)
            return tr("The saved game is damaged and cannot be resumed. Its file was renamed to %1, and a new "
                      "game starts.")
                .arg(path);
        return tr("The saved game (%1) is damaged and cannot be resumed, and its file cannot be set aside: %2. "
                  "A new game starts.")
            .arg(path, reason(problem.error));
    case Step::TooNew:
        if (setAside)
            return tr("The saved game comes from a newer version of Bimbula and cannot be resumed by this one. "
                      "Its file was renamed to %1, and a new game starts.")
                .arg(path);
        return tr("The saved game (%1) comes from a newer version of Bimbula and cannot be resumed by this one, "
                  "and its file cannot be set aside: %2. A new game starts.")
            .arg(path, reason(problem.error));
    case Step::Incomplete:
        break;
    }
    // A saved game is never read in part.
    return {};
}

QString FileProblemText::reason(int error)
{
    switch (error) {
    case NotRegularFile:
        return tr("This is not a regular file");
    case LinkToNothing:
        return tr("The link points to a file that does not exist");
    case EACCES:
    case EPERM:
        return tr("Permission denied");
    case ENOSPC:
        return tr("The disk is full");
#ifdef EDQUOT
    case EDQUOT:
        return tr("The disk quota is used up");
#endif
    case EROFS:
        return tr("The disk is read-only");
    case EISDIR:
        return tr("This is a folder, not a file");
    case ENOENT:
        return tr("It does not exist");
    case ENOTDIR:
        return tr("A part of the path is not a folder");
    case EFBIG:
        return tr("The file is too large");
    case EIO:
        return tr("Input/output error");
    case ENAMETOOLONG:
        return tr("The file name is too long");
#ifdef ELOOP
    case ELOOP:
        return tr("Too many links point to each other");
#endif
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return tr("The file is in use by something else");
    case EMFILE:
    case ENFILE:
        return tr("Too many files are open");
    case ENOMEM:
        return tr("Not enough memory");
    default:
        return qt_error_string(error);
    }
}
