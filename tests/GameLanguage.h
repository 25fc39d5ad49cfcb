#pragma once

#include "ui/Language.h"

// The language the windows under test speak. Every suite that makes windows starts in
// Hungarian, the game's own, as the game does under a Hungarian or C locale.
void useLanguage(Language language);
