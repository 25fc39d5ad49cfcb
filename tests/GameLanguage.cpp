/*
 * Keeps one Translations at a time for the tests, Hungarian from the application's start until
 * useLanguage() replaces it.
 */
#include "GameLanguage.h"

#include <QCoreApplication>
#include <optional>

namespace {

std::optional<Translations>& installed()
{
    static std::optional<Translations> translations;
    return translations;
}

void startInHungarian()
{
    useLanguage(Language::Hungarian);
    // Taken out while the application still stands.
    qAddPostRoutine([] { installed().reset(); });
}

}  // namespace

void useLanguage(Language language)
{
    installed().reset();
    installed().emplace(language);
}

// Qt runs this when the application object is constructed.
Q_COREAPP_STARTUP_FUNCTION(startInHungarian)
