#pragma once

#include "sound/SoundSink.h"

#include <QThread>

class EffectBank;

// Plays the built-in effects through Qt Multimedia, one at a time.
//
// The effects live on a thread of their own: starting a sound costs the sound
// server a round trip or two, and opening the audio system at start-up more;
// the game's thread waits for neither. The effects are loaded once, when the
// event loop first runs, and kept until the sink goes. Without a sound device
// everything is silent.
// Make it while the application object exists, and let it go before.
class QtSoundSink : public SoundSink {
public:
    QtSoundSink();
    ~QtSoundSink() override;

    QtSoundSink(const QtSoundSink&) = delete;
    QtSoundSink& operator=(const QtSoundSink&) = delete;

    void play(const QString& effectName) override;

private:
    QThread thread_;
    EffectBank* bank_;
};
