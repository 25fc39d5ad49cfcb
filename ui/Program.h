#pragma once

#include "ui/Language.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// The executable's name; also the application's, which names the per-user data folder
// (~/.local/share/bimbula) and the window class the desktop entry is matched by.
inline constexpr char ProgramName[] = "bimbula";

// Names the application as the desktop knows it: ProgramName, the version, and the desktop
// entry. It sets no display name: Qt would add that to every window's title, and each
// window's title is its caption alone.
void setProgramIdentity();

// What the command line asks for.
struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, Fail };
    enum class Fault {
        None,
        UnknownOptions,
        MissingValue,
        UnexpectedValue,
        ExtraArgument,
        UnknownLanguage,
        UnreadableFolderName,
    };
    Action action = Action::Play;
    QString dataDir;                   // --data-dir; empty for the usual place
    std::optional<Language> language;  // --language; none to follow the desktop
    Fault fault = Fault::None;         // what was wrong, for Fail
    QStringList faulty;                // the options, the argument or the code at fault
};

// arguments[0] is the program. Qt's own options (-platform, -style …) are taken as they are,
// so the line is judged whole before the application object, or a display, is needed.
CommandLine parseCommandLine(const QStringList& arguments);
QStringList argumentsOf(int argc, char* argv[]);

// The language the game speaks: the one asked for, or the desktop's.
Language chosenLanguage(const CommandLine& command);

// Prints the help, the version, or what was wrong and the help (to standard error), in the
// installed catalogues' language, and returns the exit status: 0, or 2 for a command line the
// game cannot read.
int answerCommandLine(const CommandLine& command);

// The words of the command line; a class only so the translation tools see their context.
class CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLineText)

public:
    static QString help();
    static QString fault(const CommandLine& command);
};
