#include "ui/Program.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#ifndef BIMBULA_APP_ID
#error "BIMBULA_APP_ID must name the desktop entry"
#endif

namespace {

constexpr char VersionText[] = "Bimbula 3.0";

// Kept in step with the manual pages (dist/man/hu/bimbula.6 and, in English, dist/man/bimbula.6).
constexpr char Help[] = R"(Használat: bimbula [kapcsolók]
Bimbula 3.0: logikai táblajáték márványgolyókkal.

Kapcsolók:
  -h, --help          Kiírja ezt a leírást, és kilép.
  -v, --version       Kiírja a program nevét és változatát, és kilép.
  --data-dir MAPPA    A legjobbak listáját (HISCORE.DAT) és a beállításokat
                      (settings.dat) ebben a mappában tartja; ha nincs ilyen,
                      létrehozza.

A --data-dir nélkül a telepített játék a felhasználó adatmappájában
(~/.local/share/bimbula) tartja a két fájlt, a máshonnan indított (például
a fordítás mappájából vagy egy kicsomagolt mappából) a programfájl mellett.
)";

QString optionWithDashes(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

CommandLine failure(const QString& error)
{
    return {CommandLine::Action::Fail, {}, error};
}

} // namespace

void setProgramIdentity()
{
    QCoreApplication::setApplicationName(QLatin1String(ProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.0"));
    // Wayland's application id; X11 matches the window class against StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral(BIMBULA_APP_ID));
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QString(), QStringLiteral("MAPPA"));
    parser.addOptions({help, version, dataDir});

    if (!parser.parse(arguments)) {
        QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            return failure(parser.errorText());
        unknown.removeDuplicates();
        for (QString& name : unknown)
            name = optionWithDashes(name);
        return failure((unknown.size() == 1 ? QStringLiteral("ismeretlen kapcsoló: %1")
                                            : QStringLiteral("ismeretlen kapcsolók: %1"))
                           .arg(unknown.join(QStringLiteral(", "))));
    }
    if (!parser.positionalArguments().isEmpty())
        return failure(QStringLiteral("felesleges argumentum: %1").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help))
        return {CommandLine::Action::ShowHelp, {}, {}};
    if (parser.isSet(version))
        return {CommandLine::Action::ShowVersion, {}, {}};
    CommandLine command;
    command.dataDir = parser.value(dataDir);
    // "--data-dir=" names no folder; the game would otherwise quietly use the usual one.
    if (parser.isSet(dataDir) && command.dataDir.isEmpty())
        return failure(QCommandLineParser::tr("Missing value after '%1'.").arg(QStringLiteral("--data-dir")));
    return command;
}

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int answerCommandLine(const CommandLine& command)
{
    switch (command.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(Help, stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::printf("%s\n", VersionText);
        return 0;
    case CommandLine::Action::Fail:
        std::fprintf(stderr, "%s: %s\n\n%s", ProgramName, command.error.toLocal8Bit().constData(), Help);
        return 2;
    case CommandLine::Action::Play:
        break;
    }
    return 0;
}

QString CommandLineMessages::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (std::strcmp(context, "QCommandLineParser") != 0)
        return {};
    // Qt's own words (QCommandLineParser::errorText) for the two faults that are not unknown options.
    static const struct {
        const char* qt;
        const char* hungarian;
    } texts[] = {
        {"Missing value after '%1'.", "%1: hiányzik az érték"},
        {"Unexpected value after '%1'.", "%1: ez a kapcsoló nem kap értéket"},
    };
    for (const auto& text : texts) {
        if (std::strcmp(sourceText, text.qt) == 0)
            return QString::fromUtf8(text.hungarian);
    }
    return {};
}
