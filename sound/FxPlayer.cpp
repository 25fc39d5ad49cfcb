/*
 * Resolves the name first, so that the sink is called only for known effects.
 */
#include "sound/FxPlayer.h"

#include "sound/FxNames.h"
#include "sound/SoundSink.h"

FxPlayer::FxPlayer(SoundSink& sink)
    : sink_(sink)
{
}

void FxPlayer::play(const QString& name)
{
    const QString fx = resolveFxName(name);
    if (!fx.isEmpty())
        sink_.play(fx);
}
