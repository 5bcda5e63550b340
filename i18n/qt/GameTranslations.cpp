#include "GameTranslations.h"

#include "LanguageChoice.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <algorithm>

namespace {

// Where the build puts the game's catalogues, inside the program.
const QString gameCatalogues = QStringLiteral(":/i18n");
constexpr const char* fallbackLanguage = "en";

QString catalogueFile(const char* prefix, const std::string& language) {
    return QString::fromLatin1(prefix) + QString::fromStdString(language);
}

} // namespace

GameTranslations::GameTranslations(const std::vector<std::string>& wanted) {
    const auto loadGameCatalogue = [this](const std::string& language) {
        return game_.load(catalogueFile("myacheboy_", language), gameCatalogues);
    };
    const auto chosen =
        std::find_if(wanted.begin(), wanted.end(), [&](const std::string& language) {
            return isGameLanguage(language) || loadGameCatalogue(language);
        });
    if (chosen == wanted.end())
        loadGameCatalogue(fallbackLanguage);
    gameLanguage_ = game_.isEmpty() ? "ru" : game_.language().toStdString();

    const QString qtCatalogues = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const std::string& language : wanted)
        if (qt_.load(catalogueFile("qtbase_", language), qtCatalogues))
            break;
}

QString GameTranslations::translate(const char* context, const char* text) const {
    const QString translated = game_.translate(context, text);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

void GameTranslations::install() {
    for (QTranslator* catalogue : {&qt_, &game_})
        if (!catalogue->isEmpty())
            QCoreApplication::installTranslator(catalogue);
    // The windows are laid out left to right, as their texts read; a catalogue of a language
    // written right to left must not mirror them.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
