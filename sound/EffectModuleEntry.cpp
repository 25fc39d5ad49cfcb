// The effects module's entry point (EffectOutput.h); the rest of the module is EffectBank.
#include "sound/EffectBank.h"
#include "sound/EffectOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QtGlobal>

#include <memory>
#include <type_traits>

extern "C" Q_DECL_EXPORT EffectOutput* bimbula_open_effect_output_1()
{
    // An output without a device would only print warnings. Without a sound server the
    // audio back end complains on the way to that answer; the caller keeps it quiet.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    auto bank = std::make_unique<EffectBank>();
    bank->load(device);
    return bank.release();
}

static_assert(std::is_same_v<decltype(bimbula_open_effect_output_1), OpenEffectOutput>);
