#pragma once

#include "sound/EffectOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QBuffer>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QAudioSink;

// The eight effects, played on the sound thread through one audio output, one at a time:
// a new sound stops the one before. Each goes to the output in one piece, so that a sound
// wakes the thread only a few times, and its stream is closed once it has been played. The
// samples are read in place from the program's resources, so loading copies nothing. The
// effects module's output (EffectModuleEntry.cpp).
class EffectBank : public QObject, public EffectOutput {
    Q_OBJECT

public:
    EffectBank();
    ~EffectBank() override;

    void load(const QAudioDevice& device);
    void play(const QString& effectName) override;

private:
    struct Effect {
        QAudioFormat format;
        QByteArray samples;
    };

    void openOutput(const QAudioFormat& format);
    int msUntilPlayed() const;
    void closeOncePlayed();

    QAudioDevice device_;
    QList<QByteArray> images_;  // keeps an unpacked image alive while its samples are used
    QHash<QString, Effect> effects_;
    QBuffer playing_;
    qint64 playingUs_ = 0;  // how long the effect in playing_ lasts
    QElapsedTimer started_;
    QTimer closing_;
    std::unique_ptr<QAudioSink> output_;  // declared last: it goes before the buffer it reads
};
