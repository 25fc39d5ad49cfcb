#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

// The languages the game speaks; Hungarian is its own.
enum class Language { Hungarian, English };

QString languageCode(Language language);  // "hu", "en"
std::optional<Language> languageFromCode(const QString& code);
QStringList languageCodes();

// The first of the desktop's preferred languages (QLocale::uiLanguages(), best first) that the
// game speaks; Hungarian when it speaks none of them, as under C or POSIX.
Language preferredLanguage(const QStringList& uiLanguages);

// The language the windows speak: what the catalogues installed last were made for.
Language currentLanguage();

// The name of a picture or text made for the language: the game's own language has the plain
// name, another its code after it ("help", "help_en").
QString nameInLanguage(const QString& name, Language language = currentLanguage());

// Installs the game's catalogue and Qt's own for the language while it lives, and makes the
// language the default locale's, so every window and Qt's own menus and buttons speak it.
// Needs the application object.
class Translations {
public:
    explicit Translations(Language language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

private:
    QTranslator game_;
    QTranslator qt_;
};
