/*
 * Reads the command line into a plain record of what to do, and answers the requests that need no
 * game. Parsing prints nothing and does not exit: a fault becomes a Fail action with its kind and
 * the offending words, and is put into words only when answered. The path runs from raw arguments
 * to the record, then to the language, then to the answer; since the texts go through tr(), a
 * translator must be installed before answering if they are to be translated. Qt's own options are
 * accepted here but not acted on.
 */
#include "ui/Program.h"

#include "ui/Version.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <cstdio>

#ifndef BIMBULA_APP_ID
#error "BIMBULA_APP_ID must name the desktop entry"
#endif

namespace {

// What QApplication takes for itself; named here so the game can judge the rest without one.
const char* const QtOptionsWithValue[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "qwindowicon",
                                          "qwindowtitle",
                                          "geometry",
                                          "title",
                                          "display",
                                          "name",
                                          "session",
                                          "style",
                                          "stylesheet",
                                          "qmljsdebugger"};
// These take no value, so a plain word after one of them counts as an extra argument.
const char* const QtSwitches[] = {"reverse", "nograb", "dograb", "widgetcount", "sync", "testability"};

// The parser reports names without dashes: x becomes -x, and colour becomes --colour even when it
// was typed with a single dash.
QString optionWithDashes(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

CommandLine failure(CommandLine::Fault fault, const QStringList& faulty)
{
    CommandLine command;
    command.action = CommandLine::Action::Fail;
    command.fault = fault;
    command.faulty = faulty;
    return command;
}

// QCommandLineParser words its two other faults itself; no translator is installed while it
// parses, so they come in its English, naming the option.
CommandLine parserFailure(const QString& errorText)
{
    // Both patterns rest on the parser's exact wording and stop matching if Qt changes it. The
    // greedy group runs to the last quote, so an argument with an apostrophe in it is captured
    // whole.
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    static const QRegularExpression unexpected(QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    if (const auto m = missing.match(errorText); m.hasMatch())
        return failure(CommandLine::Fault::MissingValue, {m.captured(1)});
    // Here the parser quotes the whole argument: from --help=5 the part before the first '='
    // leaves --help.
    if (const auto m = unexpected.match(errorText); m.hasMatch())
        return failure(CommandLine::Fault::UnexpectedValue, {m.captured(1).section(QLatin1Char('='), 0, 0)});
    // Wording that fits neither pattern is passed on whole in place of an option name.
    return failure(CommandLine::Fault::UnknownOptions, {errorText});
}

}  // namespace

// These setters are static and work before an application object exists.
void setProgramIdentity()
{
    QCoreApplication::setApplicationName(QLatin1String(ProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(BIMBULA_VERSION));
    // Wayland's application id; X11 matches the window class against StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral(BIMBULA_APP_ID));
}

// The first fault found is the one returned: what the parser rejects, then a stray argument, then
// the language, then the folder.
CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's own options have one dash and long names ("-platform").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QString(), QStringLiteral("folder"));
    const QCommandLineOption language(QStringLiteral("language"), QString(), QStringLiteral("code"));
    parser.addOptions({help, version, dataDir, language});
    // Declared with a value, "-platform offscreen" is read as one option; undeclared, the option
    // would be unknown and its value a stray argument.
    for (const char* name : QtOptionsWithValue)
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    for (const char* name : QtSwitches)
        parser.addOption(QCommandLineOption(QLatin1String(name)));

    // parse() only reports failure, where process() would print the message and end the program
    // itself.
    if (!parser.parse(arguments)) {
        QStringList unknown = parser.unknownOptionNames();
        CommandLine fault;
        // Unknown options take precedence: the parser's message is consulted only when there are
        // none.
        if (unknown.isEmpty()) {
            fault = parserFailure(parser.errorText());
        } else {
            unknown.removeDuplicates();
            for (QString& name : unknown)
                name = optionWithDashes(name);
            fault = failure(CommandLine::Fault::UnknownOptions, unknown);
        }
        // What is wrong is told in the language asked for, when that much could be read.
        fault.language = languageFromCode(parser.value(language));
        return fault;
    }
    // The program's name at the front of the list is not counted; of several stray arguments only
    // the first is named.
    if (!parser.positionalArguments().isEmpty())
        return failure(CommandLine::Fault::ExtraArgument, {parser.positionalArguments().constFirst()});
    CommandLine command;
    // Checked before the action is chosen, so an unknown language is a fault even beside --help.
    if (parser.isSet(language)) {
        command.language = languageFromCode(parser.value(language));
        if (!command.language)
            return failure(CommandLine::Fault::UnknownLanguage, {parser.value(language)});
    }
    // Help wins when both are given.
    if (parser.isSet(help))
        command.action = CommandLine::Action::ShowHelp;
    else if (parser.isSet(version))
        command.action = CommandLine::Action::ShowVersion;
    // Empty when the option is absent. The two folder checks below apply to playing alone, so
    // --version still answers beside an unusable folder name.
    command.dataDir = parser.value(dataDir);
    // "--data-dir=" names no folder; the game would otherwise quietly use the usual one.
    if (command.action == CommandLine::Action::Play && parser.isSet(dataDir) && command.dataDir.isEmpty())
        return failure(CommandLine::Fault::MissingValue, {QStringLiteral("--data-dir")});
    // Bytes that are no text in the system's encoding were replaced as the line was read: the
    // name would lead to another folder than the one given.
    if (command.action == CommandLine::Action::Play && command.dataDir.contains(QChar::ReplacementCharacter))
        return failure(CommandLine::Fault::UnreadableFolderName, {command.dataDir});
    return command;
}

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    // Bytes that cannot be decoded become replacement characters, which parseCommandLine() looks
    // for in the folder's name.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

Language chosenLanguage(const CommandLine& command)
{
    // A language given on the command line outranks the desktop's list, which is read only without
    // one.
    return command.language ? *command.language : preferredLanguage(QLocale::system().uiLanguages());
}

QString CommandLineText::help()
{
    // Kept in step with the manual pages (dist/man/bimbula.6 and, in Hungarian, dist/man/hu/bimbula.6).
    return tr("Usage: bimbula [options]\n"
              "%1: a logic board game with marbles.\n"
              "\n"
              "Options:\n"
              "  -h, --help          Prints this description and exits.\n"
              "  -v, --version       Prints the program's name and version and exits.\n"
              "  --data-dir FOLDER   Keeps the hall of fame (HISCORE.DAT), the settings\n"
              "                      (settings.dat) and the game in play (game.dat) in this\n"
              "                      folder; makes it when there is none.\n"
              "  --language CODE     The game's language: hu (Hungarian, the game's own)\n"
              "                      or en (English). Without it the game follows the\n"
              "                      desktop's languages, and speaks Hungarian when it has\n"
              "                      none of them.\n"
              "\n"
              "Without --data-dir an installed game keeps the three files in the user's data\n"
              "folder (~/.local/share/bimbula), one started from elsewhere (such as its\n"
              "build folder or an unpacked folder) beside the program file.\n")
        .arg(QStringLiteral(BIMBULA_TITLE));
}

QString CommandLineText::fault(const CommandLine& command)
{
    const QString faulty = command.faulty.join(QStringLiteral(", "));
    switch (command.fault) {
    // The count picks between two whole sentences, so that each can be translated on its own.
    case CommandLine::Fault::UnknownOptions:
        return (command.faulty.size() == 1 ? tr("unknown option: %1") : tr("unknown options: %1")).arg(faulty);
    case CommandLine::Fault::MissingValue:
        return tr("%1: missing value").arg(faulty);
    case CommandLine::Fault::UnexpectedValue:
        return tr("%1: this option takes no value").arg(faulty);
    case CommandLine::Fault::ExtraArgument:
        return tr("unexpected argument: %1").arg(faulty);
    case CommandLine::Fault::UnknownLanguage:
        return tr("unknown language: %1 (the languages: %2)").arg(faulty, languageCodes().join(QStringLiteral(", ")));
    case CommandLine::Fault::UnreadableFolderName:
        return tr("--data-dir: the folder's name is not valid text in the system's encoding (UTF-8): %1").arg(faulty);
    case CommandLine::Fault::None:
        break;
    }
    return {};
}

// The result is an exit code only when the action is not Play. Play also returns 0, the same as
// help that was printed, so the caller must look at the action to know whether to start the game.
int answerCommandLine(const CommandLine& command)
{
    switch (command.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(CommandLineText::help().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::printf("%s\n", BIMBULA_TITLE);
        return 0;
    case CommandLine::Action::Fail:
        // The usage goes to stderr with the fault, so stdout stays empty on failure. The converted
        // byte arrays are temporaries that live until the call ends, which keeps their pointers
        // valid for it.
        std::fprintf(stderr, "%s: %s\n\n%s", ProgramName, CommandLineText::fault(command).toLocal8Bit().constData(),
                     CommandLineText::help().toLocal8Bit().constData());
        return 2;
    case CommandLine::Action::Play:
        break;
    }
    return 0;
}
