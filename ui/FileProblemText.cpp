/*
 * Turns a FileProblem into one translated sentence for the player and tells whether it is a mere
 * notice. message() sends the game in play to gameInPlayMessage() first, then deals with a held
 * lock and a file set aside, and words the settings and the hall of fame last. Error numbers get
 * their words from reason(), which falls back on errorName(). Where a file was to be set aside, an
 * error of 0 means that it was. Nothing is kept between calls.
 */
#include "ui/FileProblemText.h"

#include "records/HallOfFame.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

// The same step can go either way by its error: a Damaged saved game with error 0 was renamed and
// is a notice, while with EACCES it could not be renamed and is not.
bool FileProblemText::isNotice(const FileProblem& problem)
{
    using Step = FileProblem::Step;
    // The game in play is settled here alone, so the wider rule below, which accepts any Locked,
    // is not applied to it.
    if (problem.file == DataFile::GameInPlayFile)
        return (problem.step == Step::Damaged || problem.step == Step::TooNew) && problem.error == 0;
    // Create for the settings and Locked count whatever their error is; SetAside counts only when
    // the move worked.
    return (problem.file == DataFile::SettingsFile && problem.step == Step::Create) || problem.step == Step::Locked
           || (problem.step == Step::SetAside && problem.error == 0);
}

QString FileProblemText::message(const FileProblem& problem)
{
    using Step = FileProblem::Step;
    // This has to come first: further down, a saved game's problem would get the words for the
    // hall of fame.
    if (problem.file == DataFile::GameInPlayFile)
        return gameInPlayMessage(problem);
    const QString path = QDir::toNativeSeparators(problem.path);
    // Locked and SetAside are tested before the file is, since the settings branch below would
    // word either of them as a failed save.
    if (problem.step == Step::Locked)
        return tr("Another program holds the lock file of the game's folder (%1), so the game saved without it. "
                  "Two games saving into this folder at the same moment could lose a result.")
            .arg(path);
    if (problem.step == Step::SetAside)
        return setAside(problem);
    if (problem.file == DataFile::SettingsFile) {
        if (problem.step == Step::Create)
            return tr("The settings cannot be saved. The disk may be write-protected or full.");
        // Path and reason go in by a single arg() call. Chained calls would take a "%2" inside the
        // path for the placeholder.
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
    // Incomplete leaves the switch for the sentence after it. SetAside and Locked have returned
    // above and are listed only so that the switch names every step it knows.
    case Step::Incomplete:
    case Step::SetAside:
    case Step::Locked:
    case Step::Remove:
    case Step::Damaged:
    case Step::TooNew:
        break;
    }
    // The inner tr() puts entriesFound in place of %n and picks the plural form by it, then arg()
    // fills %1 with HallOfFameSize. With 7 entries found the phrase begins "it holds only 7 of
    // its", and the whole of it becomes %2 of the outer sentence.
    return tr("The hall of fame (%1) is incomplete: %2")
        .arg(path, tr("it holds only %n of its %1 entries.", nullptr, problem.entriesFound).arg(HallOfFameSize));
}

// Expects the hall of fame or the settings: whatever is not the hall of fame gets the settings'
// words. message() has already taken the game in play out.
QString FileProblemText::setAside(const FileProblem& problem)
{
    const QString path = QDir::toNativeSeparators(problem.path);
    const bool hall = problem.file == DataFile::HallOfFameFile;
    // With an error the file is still at its path, so keptAs is not used and the text says that
    // the game leaves the file alone.
    if (problem.error != 0) {
        const QString text =
            hall ? tr("The hall of fame (%1) is longer than the game's own lists are, so the game did not write it, "
                      "and it cannot be moved aside: %2. The game does not write over it and shows the default list.")
                 : tr("The settings file (%1) is longer than the game's own settings files are, so the game did not "
                      "write it, and it cannot be moved aside: %2. The game does not write over it; the default "
                      "settings are in effect.");
        return text.arg(path, reason(problem.error));
    }
    // The file name is enough, as the text says that the copy lies beside the original, whose full
    // path it gives.
    const QString keptAs = QFileInfo(problem.keptAs).fileName();
    const QString text =
        hall ? tr("The hall of fame (%1) was longer than the game's own lists are, so the game did not write it. It "
                  "is kept beside it as %2, and a new list is begun.")
             : tr("The settings file (%1) was longer than the game's own settings files are, so the game did not "
                  "write it. It is kept beside it as %2, and the default settings are in effect.");
    return text.arg(path, keptAs);
}

QString FileProblemText::gameInPlayMessage(const FileProblem& problem)
{
    using Step = FileProblem::Step;
    const QString path = QDir::toNativeSeparators(problem.path);
    // Means something only for Damaged and TooNew; the other steps put the error into words
    // without looking at it.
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
        // Here path is the name the file has now, after the renaming, where setAside() takes the
        // new name from keptAs. In the failure text below, path is the file that stayed where it
        // was.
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
    case Step::SetAside:
    case Step::Locked:
        break;
    }
    // A saved game is never read in part, nor set aside for its length, nor saved without the lock.
    return {};
}

QString FileProblemText::reason(int error)
{
    // The game's own codes share this switch with the errno values, so they must differ from every
    // errno listed: two equal case labels do not compile.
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
    // Not every system defines this code, hence the #ifdef around it, as around ELOOP, ETXTBSY and
    // ESTALE.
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
    case EINVAL:
        return tr("The file system does not take this name or this request");
    case EAGAIN:
        return tr("The file is busy for the moment");
    case ENXIO:
    case ENODEV:
        return tr("The device is not there");
    case EXDEV:
        return tr("The file would have to move to another disk");
#ifdef ESTALE
    case ESTALE:
        return tr("The network folder no longer has the file");
#endif
    case EOVERFLOW:
        return tr("The file is too large for the system");
    case EMLINK:
        return tr("The folder holds too many entries");
    case ENOTEMPTY:
    case EEXIST:
        return tr("Something of that name is already there");
    // On Linux ENOTSUP and EOPNOTSUPP are the same number, and a second label for it would not
    // compile, so the other is added only where they differ.
    case ENOTSUP:
#if EOPNOTSUPP != ENOTSUP
    case EOPNOTSUPP:
#endif
        return tr("The file system does not support this");
    case ENOLCK:
        return tr("The system has no lock left");
    case ETIMEDOUT:
        return tr("The disk or network did not answer in time");
    case EINTR:
        return tr("The work was interrupted");
    default:
        // On Linux with a recent glibc, error 71 becomes "System error EPROTO (71)"; elsewhere it
        // is "System error 71".
        return tr("System error %1").arg(errorName(error));
    }
}

QString FileProblemText::errorName(int error)
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 32))
    // strerrorname_np() is a GNU extension that gives the constant's name, not a sentence in the
    // system's language. It returns null for a number it does not know, and the bare number is
    // then used.
    if (const char* name = ::strerrorname_np(error))
        return QStringLiteral("%1 (%2)").arg(QLatin1String(name)).arg(error);
#endif
    return QString::number(error);
}
