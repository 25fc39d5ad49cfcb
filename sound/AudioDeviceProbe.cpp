/*
 * Asks for the default output device, which is null without one.
 */
#include "sound/AudioDeviceProbe.h"

#include <QAudioDevice>
#include <QMediaDevices>

bool hasAudioOutput()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}
