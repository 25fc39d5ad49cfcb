#include "sound/EffectModuleLoader.h"

#include "sound/AudioMessageFilter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

QStringList EffectModuleLoader::defaultFolders()
{
    const QString here = QCoreApplication::applicationDirPath();
    return {here, QDir::cleanPath(here + QStringLiteral("/" BIMBULA_EFFECT_MODULE_FROM_BIN))};
}

QString EffectModuleLoader::fileName()
{
    return QStringLiteral(BIMBULA_EFFECT_MODULE);
}

EffectModuleLoader::EffectModuleLoader(QStringList folders) : folders_(std::move(folders))
{
    filterAudioMessages();
}

// The library itself stays loaded to the end: Qt Multimedia keeps threads and handlers of its
// own once used.
EffectModuleLoader::~EffectModuleLoader() = default;

EffectOutput* EffectModuleLoader::output()
{
    if (looked_)
        return output_.get();
    looked_ = true;
    // What the audio stack says while it finds there is no sound server is not for the player.
    QuietAudioMessages quiet;
    for (const QString& folder : std::as_const(folders_)) {
        const QString path = QDir(folder).filePath(fileName());
        if (!QFileInfo(path).isFile())
            continue;
        QLibrary library(path);
        auto* open = reinterpret_cast<OpenEffectOutput*>(library.resolve(OpenEffectOutputName));
        if (!open) {
            // Not a library, or another one that happens to have the name.
            if (library.isLoaded())
                library.unload();
            continue;
        }
        loadedFrom_ = path;
        output_.reset(open());
        break;
    }
    return output_.get();
}
