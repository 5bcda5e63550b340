// Whether the game has a display to open its window on, asked before Qt would abort without one.
#pragma once

#include <QString>

class GameTranslations;

// Empty when a display can be used; otherwise one line, in the player's language, that says why
// not.
QString missingDisplayReason(const GameTranslations& texts);
