// The catalogues of the player's language: the game's own texts and Qt's (standard buttons, the
// colour dialog, edit fields' menus). They are loaded before the application exists, so that even
// a message about a missing display speaks the player's language.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <string>
#include <vector>

class GameTranslations {
public:
    // `wanted` as `wantedLanguages` gives it. The game's texts take the first wanted language that
    // is Russian or has a catalogue, else English; a text that catalogue lacks is shown in English,
    // never in Russian unless Russian is chosen. Qt's texts take the first wanted language that Qt
    // has a catalogue of. The game's catalogues are looked for in `folders`, in order: the ones
    // built into the program unless told otherwise.
    explicit GameTranslations(const std::vector<std::string>& wanted,
                              const QStringList& folders = {QStringLiteral(":/i18n")});

    // The language the game's texts are shown in: "ru", or the language of the catalogue loaded.
    const std::string& gameLanguage() const { return gameLanguage_; }
    // Whether Qt's own texts have a catalogue.
    bool hasQtCatalogue() const { return !qt_.isEmpty(); }

    // A game text in the player's language; needs no application.
    QString translate(const char* context, const char* text) const;

    // Makes both catalogues the running application's. Call once the application exists.
    void install();

private:
    QTranslator game_;
    // English, for the texts a catalogue of another language lacks.
    QTranslator fallback_;
    QTranslator qt_;
    std::string gameLanguage_;
};
