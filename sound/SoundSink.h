#pragma once

#include <QString>

// Where effects are sent to be heard.
class SoundSink {
public:
    virtual ~SoundSink() = default;

    // fxName is one of fxNames(). Returns at once; a sound still playing stops.
    virtual void play(const QString& fxName) = 0;
};
