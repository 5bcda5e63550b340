// The game's texts are written in Russian, its own language. A text the players read is marked
// GAME_TEXT(context, text) where it is defined, so that the translation tools collect it into the
// catalogue of each other language; the windows show it through a `TranslateText`.
#pragma once

#include <string>

#define GAME_TEXT(context, text) text

// Gives a marked text (UTF-8) in the player's language.
using TranslateText = std::string (*)(const char* context, const char* text);

// The game's own language: every text stays as written.
inline std::string untranslatedText(const char*, const char* text) {
    return text;
}
