#pragma once

#include <QBuffer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QAudioSink;

// The eight effects, played on the sound thread through one audio output, one at a time:
// a new sound stops the one before. The samples are read in place from the program's
// resources, so loading copies nothing.
class FxBank : public QObject {
    Q_OBJECT

public:
    // Silent when the machine has no sound device.
    void load();
    void play(const QString& fxName);

private:
    QAudioSink* output_ = nullptr;
    QList<QByteArray> images_;            // keeps an unpacked image alive while its samples are used
    QHash<QString, QByteArray> samples_;
    QBuffer playing_;
};
