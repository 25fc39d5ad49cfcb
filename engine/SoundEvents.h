#pragma once

#include "records/Settings.h"

// The events that make a sound.
enum class Sound { Step, Jump, HallOfFamePlace, Skip, GiftArrival, GoodGift, BadGift, Click };

struct SoundRule {
    bool Settings::*gate;  // the setting that must be on for the event's sound; none for a click
    const char* effect;    // the effect's name, as the effect player knows it
};

const SoundRule& soundRule(Sound sound);
