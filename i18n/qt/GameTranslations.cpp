#include "GameTranslations.h"

#include "LanguageChoice.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <algorithm>

namespace {

constexpr const char* fallbackLanguage = "en";

QString catalogueFile(const char* prefix, const std::string& language) {
    return QString::fromLatin1(prefix) + QString::fromStdString(language);
}

} // namespace

GameTranslations::GameTranslations(const std::vector<std::string>& wanted,
                                   const QStringList& folders) {
    const auto load = [&folders](QTranslator& catalogue, const std::string& language) {
        return std::any_of(folders.begin(), folders.end(), [&](const QString& folder) {
            return catalogue.load(catalogueFile("myacheboy_", language), folder);
        });
    };
    const auto chosen =
        std::find_if(wanted.begin(), wanted.end(), [&](const std::string& language) {
            return isGameLanguage(language) || load(game_, language);
        });
    if (chosen == wanted.end())
        load(game_, fallbackLanguage);
    gameLanguage_ = game_.isEmpty() ? "ru" : game_.language().toStdString();
    if (gameLanguage_ != "ru" && gameLanguage_ != fallbackLanguage)
        load(fallback_, fallbackLanguage);

    const QString qtCatalogues = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const std::string& language : wanted)
        if (qt_.load(catalogueFile("qtbase_", language), qtCatalogues))
            break;
}

QString GameTranslations::translate(const char* context, const char* text) const {
    for (const QTranslator* catalogue : {&game_, &fallback_})
        if (QString translated = catalogue->translate(context, text); !translated.isEmpty())
            return translated;
    return QString::fromUtf8(text);
}

void GameTranslations::install() {
    // The one installed last is asked first: English answers only what the chosen catalogue lacks.
    for (QTranslator* catalogue : {&fallback_, &qt_, &game_})
        if (!catalogue->isEmpty())
            QCoreApplication::installTranslator(catalogue);
    // The windows are laid out left to right, as their texts read; a catalogue of a language
    // written right to left must not mirror them.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
