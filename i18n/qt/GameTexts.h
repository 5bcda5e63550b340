// The game's texts in the player's language, from the catalogue the application installed; with
// none installed, every text stays the Russian it is written in.
#pragma once

#include <QString>
#include <string>

// A text of the windows, or one the game's parts marked with GAME_TEXT, as the player reads it.
QString gameText(const char* context, const char* text);

// The same in UTF-8: the game's parts take it as their `TranslateText`.
std::string translatedText(const char* context, const char* text);
