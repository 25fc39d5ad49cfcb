#include "sound/EffectBank.h"

#include "sound/EffectNames.h"
#include "sound/WaveFile.h"

#include <QAudioSink>
#include <QResource>

#include <algorithm>

namespace {

// A stream whose last samples have gone to the sound server is closed once the server has
// played them, seen on the output's clock; at the latest this long after the sound's end, in
// case the clock stops short of it.
constexpr qint64 LatestCloseUs = 1'000'000;
// How long after the sound's end to look at the clock, and at the least how long to wait
// before looking again.
constexpr int CloseSlackMs = 20;
constexpr int RecheckMs = 50;

QAudioFormat::SampleFormat sampleFormat(quint16 bits)
{
    switch (bits) {
    case 8:
        return QAudioFormat::UInt8;
    case 16:
        return QAudioFormat::Int16;
    case 32:
        return QAudioFormat::Int32;
    }
    return QAudioFormat::Unknown;
}

}  // namespace

EffectBank::EffectBank()
{
    closing_.setSingleShot(true);
    connect(&closing_, &QTimer::timeout, this, &EffectBank::closeOncePlayed);
}

EffectBank::~EffectBank()
{
    if (output_)
        output_->stop();
}

void EffectBank::load(const QAudioDevice& device)
{
    device_ = device;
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
    // Idle: the output has read the whole effect. An open stream keeps the sound server and
    // its client thread busy, so it is closed, but only once the server has played what it
    // holds, since closing drops that.
    connect(output_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::IdleState)
            closing_.start(msUntilPlayed());
    });
}

int EffectBank::msUntilPlayed() const
{
    const qint64 leftUs = playingUs_ - output_->processedUSecs();
    return std::max(int(leftUs / 1000) + CloseSlackMs, RecheckMs);
}

void EffectBank::closeOncePlayed()
{
    if (output_->processedUSecs() >= playingUs_ || started_.nsecsElapsed() / 1000 >= playingUs_ + LatestCloseUs)
        output_->stop();
    else
        closing_.start(msUntilPlayed());
}

void EffectBank::play(const QString& effectName)
{
    const auto effect = effects_.constFind(effectName);
    if (effect == effects_.constEnd())
        return;
    closing_.stop();
    if (output_)
        output_->stop();
    playing_.close();
    openOutput(effect->format);
    playing_.setData(effect->samples);
    playing_.open(QIODevice::ReadOnly);
    // Asked for a buffer that holds the whole effect, the output reads it all at once and then
    // sleeps until it is played; with the default one it wakes every 20 ms for the next piece.
    // PulseAudio grants somewhat more than half of what is asked for.
    output_->setBufferSize(2 * effect->samples.size());
    playingUs_ = effect->format.durationForBytes(qint32(effect->samples.size()));
    started_.start();
    output_->start(&playing_);
}
