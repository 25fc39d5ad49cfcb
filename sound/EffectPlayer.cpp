/*
 * Turns a caller's name into the listed spelling and hands only a match to the sink.
 */
#include "sound/EffectPlayer.h"

#include "sound/EffectNames.h"
#include "sound/SoundSink.h"

EffectPlayer::EffectPlayer(SoundSink& sink) : sink_(sink) {}

void EffectPlayer::play(const QString& name)
{
    const QString effect = resolveEffectName(name);
    if (!effect.isEmpty())
        sink_.play(effect);
}
