#include "sound/EffectBank.h"

#include "sound/EffectNames.h"
#include "sound/WaveFile.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QResource>

namespace {

QAudioFormat::SampleFormat sampleFormat(quint16 bits)
{
    switch (bits) {
    case 8: return QAudioFormat::UInt8;
    case 16: return QAudioFormat::Int16;
    case 32: return QAudioFormat::Int32;
    }
    return QAudioFormat::Unknown;
}

} // namespace

EffectBank::EffectBank() = default;

EffectBank::~EffectBank()
{
    if (output_)
        output_->stop();
}

void EffectBank::load()
{
    device_ = QMediaDevices::defaultAudioOutput();
    for (const QString& name : effectNames()) {
        const QResource resource(QStringLiteral(":/sounds/%1.wav").arg(name));
        const QByteArray image = resource.compressionAlgorithm() == QResource::NoCompression
                                     ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                               resource.size())
                                     : resource.uncompressedData();
        const Wave wave = readWave(image);
        if (!wave.playable())
            continue;
        QAudioFormat format;
        format.setSampleRate(int(wave.sampleRate));
        format.setChannelCount(wave.channels);
        format.setSampleFormat(sampleFormat(wave.bitsPerSample));
        effects_.insert(name, {format, wave.samples});
        images_ << image;
    }
}

void EffectBank::openOutput(const QAudioFormat& format)
{
    if (output_ && output_->format() == format)
        return;
    output_ = std::make_unique<QAudioSink>(device_, format);
    // A finished sound leaves the stream asking for more data many times a second; close it.
    connect(output_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::IdleState)
            output_->stop();
    });
}

void EffectBank::play(const QString& effectName)
{
    const auto effect = effects_.constFind(effectName);
    if (effect == effects_.constEnd())
        return;
    if (output_)
        output_->stop();
    playing_.close();
    openOutput(effect->format);
    playing_.setData(effect->samples);
    playing_.open(QIODevice::ReadOnly);
    output_->start(&playing_);
}
