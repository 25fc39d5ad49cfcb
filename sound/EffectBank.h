#pragma once

#include "sound/EffectOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QBuffer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QAudioSink;

// The eight effects, played on the sound thread through one audio output, one at a time:
// a new sound stops the one before. The samples are read in place from the program's
// resources, so loading copies nothing. The effects module's output (EffectsModule.cpp).
class EffectBank : public QObject, public EffectOutput {
    Q_OBJECT

public:
    EffectBank();
    ~EffectBank() override;

    // On the default sound device, which must be there (hasAudioOutput()).
    void load();
    void play(const QString& effectName) override;

private:
    struct Effect {
        QAudioFormat format;
        QByteArray samples;
    };

    void openOutput(const QAudioFormat& format);

    QAudioDevice device_;
    QList<QByteArray> images_;  // keeps an unpacked image alive while its samples are used
    QHash<QString, Effect> effects_;
    QBuffer playing_;
    std::unique_ptr<QAudioSink> output_;  // declared last: it goes before the buffer it reads
};
