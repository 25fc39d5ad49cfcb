#pragma once

#include <QString>

// What the effects module (bimbula-effects.so, the part of the sound system that needs Qt
// Multimedia) offers the game. The module is loaded only when the first effect is asked for,
// so the audio stack stays out of the game's start (EffectModuleLoader).
class EffectOutput {
public:
    virtual ~EffectOutput() = default;

    // effectName is one of effectNames(). A sound still playing stops.
    virtual void play(const QString& effectName) = 0;
};

// The module's one entry point. The thread that calls it plays every effect on the output and
// deletes it. nullptr when the machine has no sound device. The number in the name changes
// whenever EffectOutput does, so a stale module is never called.
using OpenEffectOutput = EffectOutput*();
inline constexpr char OpenEffectOutputName[] = "bimbula_open_effect_output_1";
