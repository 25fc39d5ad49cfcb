#pragma once

#include "sound/EffectOutput.h"

#include <QString>
#include <QStringList>

#include <memory>

// Finds the effects module, loads it and opens its output, all on the first call of output():
// loading maps Qt Multimedia, the sound server's client library and the codecs behind it,
// which the game does not need until it makes its first sound. A module that is missing,
// not a library, or not ours leaves the game silent, and nothing is said about it.
// Make it on the main thread (it installs the audio message filter there); then use it on
// one thread, the one that plays the effects.
class EffectModuleLoader {
public:
    // Where the game looks: beside its executable (run from a folder of its own, as in the
    // build folder), then where the install rules put the module, seen from the executable's
    // folder. Needs the application object.
    static QStringList defaultFolders();
    static QString fileName();

    // folders: where to look for fileName(), in order; the first one that loads is used.
    explicit EffectModuleLoader(QStringList folders);
    ~EffectModuleLoader();

    EffectModuleLoader(const EffectModuleLoader&) = delete;
    EffectModuleLoader& operator=(const EffectModuleLoader&) = delete;

    // The output; nullptr without a module or a sound device. Only the first call looks.
    EffectOutput* output();

    // The module file that was loaded; "" before the first output() or when none was.
    QString loadedFrom() const { return loadedFrom_; }

private:
    QStringList folders_;
    bool looked_ = false;
    QString loadedFrom_;
    std::unique_ptr<EffectOutput> output_;
};
