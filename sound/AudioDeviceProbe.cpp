#include "sound/AudioDeviceProbe.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QThread>

namespace {

QtMessageHandler passOn = nullptr;
Qt::HANDLE probingThread = nullptr;

// Without a sound server (CI, a bare desktop) the first look at the devices
// prints warnings that only say "no sound"; silence already says that.
void dropProbeMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg && QThread::currentThreadId() == probingThread)
        return;
    passOn(type, context, message);
}

} // namespace

bool hasAudioOutput()
{
    probingThread = QThread::currentThreadId();
    passOn = qInstallMessageHandler(dropProbeMessages);
    const bool found = !QMediaDevices::defaultAudioOutput().isNull();
    qInstallMessageHandler(passOn);
    return found;
}
