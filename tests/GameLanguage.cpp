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
}

}  // namespace

void useLanguage(Language language)
{
    installed().reset();
    installed().emplace(language);
}

Q_COREAPP_STARTUP_FUNCTION(startInHungarian)
