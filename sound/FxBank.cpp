#include "sound/FxBank.h"

#include "sound/AudioDeviceProbe.h"
#include "sound/FxNames.h"

#include <QSoundEffect>
#include <QUrl>

void FxBank::load()
{
    // Effects without a device would only print warnings when they load.
    if (!hasAudioOutput())
        return;
    for (const QString& name : fxNames()) {
        auto* effect = new QSoundEffect(this);
        effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(name)));
        effects_.insert(name, effect);
    }
}

void FxBank::play(const QString& fxName)
{
    QSoundEffect* effect = effects_.value(fxName);
    if (!effect)
        return;
    // stop() first: play() alone does not reliably restart an effect still playing.
    if (current_)
        current_->stop();
    effect->play();
    current_ = effect;
}
