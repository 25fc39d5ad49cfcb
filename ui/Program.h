#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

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
    Action action = Action::Play;
    QString dataDir;  // --data-dir; empty for the usual place
    QString error;    // what was wrong, for Fail
};

// arguments[0] is the program. Qt's own options (-platform …) are unknown here: they are
// taken out by QApplication, so a list with them is judged again after it is made.
CommandLine parseCommandLine(const QStringList& arguments);
QStringList argumentsOf(int argc, char* argv[]);

// Prints the help, the version, or what was wrong and the help (to standard error), and
// returns the exit status: 0, or 2 for a command line the game cannot read.
int answerCommandLine(const CommandLine& command);

// Qt's messages about a command line it could not read, in the program's language.
class CommandLineMessages : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};
