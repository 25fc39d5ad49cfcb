// Writes every picture of the game, at 1x and 2x, into the folder named on the command line.
#include "Catalogue.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fputs("usage: imagegen OUTPUT_DIR\n", stderr);
        return 2;
    }
    const QDir out(args[1]);
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "imagegen: cannot create %s\n", qPrintable(args[1]));
        return 1;
    }

    for (const Picture &picture : catalogue()) {
        for (qreal scale : {1, 2}) {
            const QString file = out.filePath(picture.name + (scale == 1 ? "" : "@2x") + ".png");
            if (!withoutNeedlessAlpha(render(picture, scale)).save(file)) {
                std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(file));
                return 1;
            }
            std::printf("%s\n", qPrintable(file));
        }
    }
    return 0;
}
