// Letter keys are named by the Cyrillic letter of the Russian layout; CTRL, SHIFT and ALT stay
// Latin. Gamepad inputs are named by pad number and input. Every name in words is translated, the
// Latin abbreviations too: in other languages a letter key bears its Latin letter and the others
// their names in full. Digits, F-keys and punctuation are the same in every language.
#include "KeyName.h"

#include "PadCodes.h"

#include <array>
#include <string>
#include <utility>

namespace {

constexpr std::array<std::pair<std::uint8_t, const char*>, 92> fixedNames{{
    {1, GAME_TEXT("KeyName", "ESC")},
    {12, "-"},
    {13, "+"},
    {14, GAME_TEXT("KeyName", "BackSpace")},
    {15, GAME_TEXT("KeyName", "TAB")},
    {16, GAME_TEXT("KeyName", "Й")},
    {17, GAME_TEXT("KeyName", "Ц")},
    {18, GAME_TEXT("KeyName", "У")},
    {19, GAME_TEXT("KeyName", "К")},
    {20, GAME_TEXT("KeyName", "Е")},
    {21, GAME_TEXT("KeyName", "Н")},
    {22, GAME_TEXT("KeyName", "Г")},
    {23, GAME_TEXT("KeyName", "Ш")},
    {24, GAME_TEXT("KeyName", "Щ")},
    {25, GAME_TEXT("KeyName", "З")},
    {26, GAME_TEXT("KeyName", "Х")},
    {27, GAME_TEXT("KeyName", "Ъ")},
    {28, GAME_TEXT("KeyName", "ENTER")},
    {29, GAME_TEXT("KeyName", "левые CTRL")},
    {30, GAME_TEXT("KeyName", "Ф")},
    {31, GAME_TEXT("KeyName", "Ы")},
    {32, GAME_TEXT("KeyName", "В")},
    {33, GAME_TEXT("KeyName", "А")},
    {34, GAME_TEXT("KeyName", "П")},
    {35, GAME_TEXT("KeyName", "Р")},
    {36, GAME_TEXT("KeyName", "О")},
    {37, GAME_TEXT("KeyName", "Л")},
    {38, GAME_TEXT("KeyName", "Д")},
    {39, GAME_TEXT("KeyName", "Ж")},
    {40, GAME_TEXT("KeyName", "Э")},
    {41, GAME_TEXT("KeyName", "Ё")},
    {42, GAME_TEXT("KeyName", "левый SHIFT")},
    {43, "\\"},
    {44, GAME_TEXT("KeyName", "Я")},
    {45, GAME_TEXT("KeyName", "Ч")},
    {46, GAME_TEXT("KeyName", "С")},
    {47, GAME_TEXT("KeyName", "М")},
    {48, GAME_TEXT("KeyName", "И")},
    {49, GAME_TEXT("KeyName", "Т")},
    {50, GAME_TEXT("KeyName", "Ь")},
    {51, GAME_TEXT("KeyName", "Б")},
    {52, GAME_TEXT("KeyName", "Ю")},
    {53, "/"},
    {54, GAME_TEXT("KeyName", "правый SHIFT")},
    {55, GAME_TEXT("KeyName", "NUM *")},
    {56, GAME_TEXT("KeyName", "левый ALT")},
    {57, GAME_TEXT("KeyName", "SPACE")},
    {58, GAME_TEXT("KeyName", "CapsLock")},
    {59, "F1"},
    {60, "F2"},
    {61, "F3"},
    {62, "F4"},
    {63, "F5"},
    {64, "F6"},
    {65, "F7"},
    {66, "F8"},
    {67, "F9"},
    {68, "F10"},
    {69, GAME_TEXT("KeyName", "NumLock")},
    {70, GAME_TEXT("KeyName", "ScrolLock")},
    {71, GAME_TEXT("KeyName", "NUM 7")},
    {72, GAME_TEXT("KeyName", "NUM 8")},
    {73, GAME_TEXT("KeyName", "NUM 9")},
    {74, GAME_TEXT("KeyName", "NUM -")},
    {75, GAME_TEXT("KeyName", "NUM 4")},
    {76, GAME_TEXT("KeyName", "NUM 5")},
    {77, GAME_TEXT("KeyName", "NUM 6")},
    {78, GAME_TEXT("KeyName", "NUM +")},
    {79, GAME_TEXT("KeyName", "NUM 1")},
    {80, GAME_TEXT("KeyName", "NUM 2")},
    {81, GAME_TEXT("KeyName", "NUM 3")},
    {82, GAME_TEXT("KeyName", "NUM 0")},
    {83, GAME_TEXT("KeyName", "NUM .")},
    {87, "F11"},
    {88, "F12"},
    {156, GAME_TEXT("KeyName", "NUM ENTER")},
    {157, GAME_TEXT("KeyName", "правый CTRL")},
    {181, GAME_TEXT("KeyName", "NUM /")},
    {197, GAME_TEXT("KeyName", "PAUSE")},
    {199, GAME_TEXT("KeyName", "HOME")},
    {200, GAME_TEXT("KeyName", "Вверх")},
    {201, GAME_TEXT("KeyName", "PGUP")},
    {203, GAME_TEXT("KeyName", "Влево")},
    {205, GAME_TEXT("KeyName", "Вправо")},
    {207, GAME_TEXT("KeyName", "END")},
    {208, GAME_TEXT("KeyName", "Вниз")},
    {209, GAME_TEXT("KeyName", "PGDOWN")},
    {210, GAME_TEXT("KeyName", "INC")},
    {211, GAME_TEXT("KeyName", "DEL")},
    {219, GAME_TEXT("KeyName", "левый ПУСК")},
    {220, GAME_TEXT("KeyName", "правый ПУСК")},
    {221, GAME_TEXT("KeyName", "меню СВОЙСТВ")},
}};

// As with the keys: what a button bears printed on it (the letters of SDL's and most pads'
// layout), a lower-case Russian word for what bears no text or differs from pad to pad.
constexpr std::array<const char*, padInputCount> padInputNames{
    GAME_TEXT("KeyName", "вверх"), GAME_TEXT("KeyName", "вниз"), "A", "B", "X", "Y",
    GAME_TEXT("KeyName", "старт"), GAME_TEXT("KeyName", "назад")};

} // namespace

void KeyName(std::uint8_t code, std::string& text, TranslateText translateText) {
    if (code >= 2 && code <= 11) {
        text = std::string(1, static_cast<char>('0' + (code - 1) % 10));
        return;
    }
    if (code >= firstPadCode) {
        const int index = code - firstPadCode;
        text = translateText("KeyName", GAME_TEXT("KeyName", "Пульт")) + " " +
               std::to_string(index / padInputCount + 1) + " " +
               translateText("KeyName",
                             padInputNames[static_cast<std::size_t>(index % padInputCount)]);
        return;
    }
    for (const auto& [fixedCode, name] : fixedNames) {
        if (fixedCode == code) {
            text = translateText("KeyName", name);
            return;
        }
    }
    text = "?????";
}
