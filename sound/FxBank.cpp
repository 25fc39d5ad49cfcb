/*
 * Reads the effects' samples into a hash, then plays them through one sink fed from one buffer.
 * load() comes first: until it has made the sink, play() does nothing, as on a machine without a
 * device.
 */
#include "sound/FxBank.h"

#include "sound/AudioDeviceProbe.h"
#include "sound/FxNames.h"
#include "sound/WavData.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QResource>

void FxBank::load()
{
    // An output without a device would only print warnings.
    if (!hasAudioOutput())
        return;
    // One sink serves all effects and waveSamples() passes on no header, so the files must hold
    // 16-bit mono at this rate.
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    output_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
    // A finished sound leaves the stream asking for more data many times a second; close it.
    connect(output_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::IdleState)
            output_->stop();
    });

    for (const QString& name : fxNames()) {
        const QResource resource(QStringLiteral(":/sounds/%1.wav").arg(name));
        QByteArray image = resource.compressionAlgorithm() == QResource::NoCompression
                               ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
                               : resource.uncompressedData();
        samples_.insert(name, waveSamples(image));
        images_ << image;
    }
}

void FxBank::play(const QString& fxName)
{
    const auto sound = samples_.find(fxName);
    if (!output_ || sound == samples_.end() || sound->isEmpty())
        return;
    output_->stop();
    playing_.close();
    // Points at the hash's own entry, so samples_ must not change while it plays. An open buffer
    // ignores setBuffer(), hence the close() before it.
    playing_.setBuffer(&*sound);
    playing_.open(QIODevice::ReadOnly);
    output_->start(&playing_);
}
