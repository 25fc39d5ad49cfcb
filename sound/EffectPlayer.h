#pragma once

#include <QString>

class SoundSink;

// Plays effects by the names the game uses for them ("fx_step", "Fx_Click" ...).
// Whether sound is switched on is for the caller to decide.
class EffectPlayer {
public:
    explicit EffectPlayer(SoundSink& sink);

    // An unknown or empty name plays nothing and says nothing.
    void play(const QString& name);

private:
    SoundSink& sink_;
};
