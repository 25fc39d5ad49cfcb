#pragma once

#include "sound/SoundSink.h"

#include <QStringList>
#include <QThread>

class EffectModuleLoader;

// Plays the built-in effects through Qt Multimedia, one at a time.
//
// The effects live on a thread of their own: starting a sound costs the sound server a round
// trip or two, and opening the audio system more; the game's thread waits for neither. The
// audio system is the effects module (EffectModuleLoader), loaded on that thread when the first
// effect is asked for, so that sound takes nothing from the game's start; the first sound
// waits for it. Without the module or a sound device everything is silent.
// Make it while the application object exists, and let it go before.
class QtSoundSink : public SoundSink {
public:
    QtSoundSink();
    // moduleFolders: where to look for the effects module instead of EffectModuleLoader::defaultFolders().
    explicit QtSoundSink(QStringList moduleFolders);
    ~QtSoundSink() override;

    QtSoundSink(const QtSoundSink&) = delete;
    QtSoundSink& operator=(const QtSoundSink&) = delete;

    void play(const QString& effectName) override;

private:
    QThread thread_;
    QObject* soundThread_;         // lives on thread_: what is queued to it runs there
    EffectModuleLoader* effects_;  // used on thread_ only
};
