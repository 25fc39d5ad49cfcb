// The effects module's entry point (EffectOutput.h); the rest of the module is EffectBank and
// the device probe.
#include "sound/AudioDeviceProbe.h"
#include "sound/EffectBank.h"
#include "sound/EffectOutput.h"

#include <QtGlobal>

#include <memory>
#include <type_traits>

extern "C" Q_DECL_EXPORT EffectOutput* bimbula_open_effect_output_1()
{
    // An output without a device would only print warnings.
    if (!hasAudioOutput())
        return nullptr;
    auto bank = std::make_unique<EffectBank>();
    bank->load();
    return bank.release();
}

static_assert(std::is_same_v<decltype(bimbula_open_effect_output_1), OpenEffectOutput>);
