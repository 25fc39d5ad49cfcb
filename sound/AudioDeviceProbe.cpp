#include "sound/AudioDeviceProbe.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include <mutex>

namespace {

QtMessageHandler passOn = nullptr;
thread_local bool probing = false;

void dropProbeMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (probing && type != QtFatalMsg)
        return;
    passOn(type, context, message);
}

} // namespace

void filterAudioMessages()
{
    static std::once_flag installed;
    std::call_once(installed, [] { passOn = qInstallMessageHandler(dropProbeMessages); });
}

bool hasAudioOutput()
{
    probing = true;
    const bool found = !QMediaDevices::defaultAudioOutput().isNull();
    probing = false;
    return found;
}
