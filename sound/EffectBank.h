#pragma once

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
// resources, so loading copies nothing.
class EffectBank : public QObject {
    Q_OBJECT

public:
    EffectBank();
    ~EffectBank() override;

    // Silent when the machine has no sound device.
    void load();
    void play(const QString& effectName);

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
