/*
 * Hands each effect to a worker thread as a queued call, so play() does not wait and the sounds
 * start in the order asked for; the destructor queues its cleanup behind them.
 */
#include "sound/QtSoundSink.h"

#include "sound/EffectModuleLoader.h"

QtSoundSink::QtSoundSink() : QtSoundSink(EffectModuleLoader::defaultFolders()) {}

QtSoundSink::QtSoundSink(QStringList moduleFolders)
    : soundThread_(new QObject), effects_(new EffectModuleLoader(std::move(moduleFolders)))
{
    thread_.setObjectName(QStringLiteral("sound"));
    soundThread_->moveToThread(&thread_);
    thread_.start();
}

QtSoundSink::~QtSoundSink()
{
    // The effects must go on their own thread, after every sound asked for so far.
    QMetaObject::invokeMethod(
        soundThread_,
        [effects = effects_] {
        delete effects;
        QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    thread_.wait();
    // Deleted from this thread only after wait(): by then nothing on the other one can be using
    // it.
    delete soundThread_;
}

void QtSoundSink::play(const QString& effectName)
{
    QMetaObject::invokeMethod(
        soundThread_,
        [effects = effects_, effectName] {
        if (EffectOutput* output = effects->output())
            output->play(effectName);
        },
        Qt::QueuedConnection);
}
