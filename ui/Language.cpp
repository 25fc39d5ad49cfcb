/*
 * Ties each language to its code and Qt locale in one table, picks one from the desktop's list and
 * puts it into effect. Translations sets the default locale and currentLanguage reads it back, so
 * nameInLanguage follows the installed language without being told it.
 */
#include "ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

constexpr struct {
    Language language;
    const char* code;
    QLocale::Language locale;
} Languages[] = {
    {Language::Hungarian, "hu", QLocale::Hungarian},
    {Language::English, "en", QLocale::English},
};

}  // namespace

QString languageCode(Language language)
{
    for (const auto& l : Languages)
        if (l.language == language)
            return QLatin1String(l.code);
    return {};
}

std::optional<Language> languageFromCode(const QString& code)
{
    for (const auto& l : Languages)
        if (code == QLatin1String(l.code))
            return l.language;
    return std::nullopt;
}

QStringList languageCodes()
{
    QStringList codes;
    for (const auto& l : Languages)
        codes << QLatin1String(l.code);
    return codes;
}

Language preferredLanguage(const QStringList& uiLanguages)
{
    // The order decides: "de-DE", "en_GB" gives "de", which has no row, then "en", so English.
    for (const QString& name : uiLanguages) {
        // "hu-HU", "en_GB", "en": the language is what comes before the territory.
        const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (const std::optional<Language> language = languageFromCode(code))
            return *language;
    }
    return Language::Hungarian;
}

Language currentLanguage()
{
    // Any default locale that is not English counts as Hungarian.
    return QLocale().language() == QLocale::English ? Language::English : Language::Hungarian;
}

QString nameInLanguage(const QString& name, Language language)
{
    return language == Language::Hungarian ? name : name + u'_' + languageCode(language);
}

Translations::Translations(Language language)
{
    for (const auto& l : Languages)
        if (l.language == language)
            QLocale::setDefault(QLocale(l.locale));
    const QString code = languageCode(language);
    // A translator is installed only once its catalogue has loaded; the default locale set above
    // stays even if loading fails.
    if (game_.load(QStringLiteral(":/i18n/bimbula_%1.qm").arg(code)))
        QCoreApplication::installTranslator(&game_);
    // Qt's own words: its menus, buttons and command-line messages. None are needed in English.
    if (language != Language::English
        && qt_.load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations()
{
    // Removing a translator that was not installed does nothing, so no record of the successful
    // loads is needed. The default locale is not put back.
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
}
