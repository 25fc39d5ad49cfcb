// Writes every picture of the game, at 1x and 2x, into the first folder named on the command
// line, and the program icon for the hicolor theme into the second, when there is one.
#include "Catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2 && args.size() != 3) {
        std::fputs("usage: imagegen IMAGES_DIR [ICON_THEME_DIR]\n", stderr);
        return 2;
    }
    auto write = [](const QDir& out, const Picture& picture, qreal scale) {
        const QString file = out.filePath(picture.name + (scale == 1 ? "" : "@2x") + ".png");
        if (!QDir().mkpath(QFileInfo(file).path()) || !withoutNeedlessAlpha(render(picture, scale)).save(file)) {
            std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(file));
            return false;
        }
        std::printf("%s\n", qPrintable(file));
        return true;
    };

    for (const Picture& picture : catalogue()) {
        for (qreal scale : {1, 2}) {
            if (!write(QDir(args[1]), picture, scale))
                return 1;
        }
    }
    if (args.size() == 3) {
        for (const Picture& picture : iconTheme()) {
            if (!write(QDir(args[2]), picture, 1))
                return 1;
        }
    }
    return 0;
}
