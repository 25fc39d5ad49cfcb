#include "sound/QtSoundSink.h"

#include "sound/AudioDeviceProbe.h"
#include "sound/EffectBank.h"

#include <QTimer>

QtSoundSink::QtSoundSink()
    : bank_(new EffectBank)
{
    filterAudioMessages();
    thread_.setObjectName(QStringLiteral("sound"));
    bank_->moveToThread(&thread_);
    thread_.start();
    // Opening the audio system waits for the first turn of the event loop, so it does not
    // compete with the windows being built and shown.
    QTimer::singleShot(0, bank_, [bank = bank_] { bank->load(); });
}

QtSoundSink::~QtSoundSink()
{
    // The effects must go on their own thread, after every sound asked for so far.
    QMetaObject::invokeMethod(bank_, [bank = bank_] {
        delete bank;
        QThread::currentThread()->quit();
    }, Qt::QueuedConnection);
    thread_.wait();
}

void QtSoundSink::play(const QString& effectName)
{
    QMetaObject::invokeMethod(bank_, [bank = bank_, effectName] { bank->play(effectName); }, Qt::QueuedConnection);
}
