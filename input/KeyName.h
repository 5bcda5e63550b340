// The short text that names a key to the players: the Russian letter on it, a digit, or a label;
// or the gamepad input at that code.
#pragma once

#include "GameText.h"

#include <cstdint>
#include <string>

// Replaces `text` with the name of the key with this scan code (UTF-8), such as "Ф", "Вверх" or
// "Пульт 2 A"; "?????" for a key with no name. `translateText` gives the words in the player's
// language.
void KeyName(std::uint8_t code, std::string& text, TranslateText translateText = untranslatedText);
