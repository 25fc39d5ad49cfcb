#pragma once

#include <QString>

// Where effects are sent to be heard.
class SoundSink {
public:
    virtual ~SoundSink() = default;

    // effectName is one of effectNames(). Returns at once; a sound still playing stops.
    virtual void play(const QString& effectName) = 0;
};
