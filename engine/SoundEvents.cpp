/*
 * Looks up the setting and the effect name that belong to a sound event. The enum value is the
 * table index, so the rows must keep the enum's order.
 */
#include "engine/SoundEvents.h"

const SoundRule& soundRule(Sound sound)
{
    static const SoundRule rules[] = {
        /* Step */ {&Settings::stepSound, "fx_step"},
        /* Jump */ {&Settings::jumpSound, "fx_jump"},
        /* HallOfFamePlace */ {&Settings::hallOfFameSound, "fx_top"},
        /* Skip */ {&Settings::skipSound, "fx_skip"},
        /* GiftArrival */ {&Settings::giftArrivalSound, "fx_surp"},
        /* GoodGift */ {&Settings::goodGiftSound, "fx_win"},
        /* BadGift */ {&Settings::badGiftSound, "fx_lose"},
        /* Click */ {nullptr, "fx_click"},
    };
    return rules[int(sound)];
}
