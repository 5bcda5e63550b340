// Letter keys are named by the Cyrillic letter of the Russian layout; CTRL, SHIFT and ALT stay
// Latin. Gamepad inputs are named by pad number and input.
#include "KeyName.h"

#include "PadCodes.h"

#include <array>
#include <string>
#include <utility>

namespace {

constexpr std::array<std::pair<std::uint8_t, const char*>, 92> fixedNames{{
    {1, "ESC"},
    {12, "-"},
    {13, "+"},
    {14, "BackSpace"},
    {15, "TAB"},
    {16, "Й"},
    {17, "Ц"},
    {18, "У"},
    {19, "К"},
    {20, "Е"},
    {21, "Н"},
    {22, "Г"},
    {23, "Ш"},
    {24, "Щ"},
    {25, "З"},
    {26, "Х"},
    {27, "Ъ"},
    {28, "ENTER"},
    {29, "левые CTRL"},
    {30, "Ф"},
    {31, "Ы"},
    {32, "В"},
    {33, "А"},
    {34, "П"},
    {35, "Р"},
    {36, "О"},
    {37, "Л"},
    {38, "Д"},
    {39, "Ж"},
    {40, "Э"},
    {41, "Ё"},
    {42, "левый SHIFT"},
    {43, "\\"},
    {44, "Я"},
    {45, "Ч"},
    {46, "С"},
    {47, "М"},
    {48, "И"},
    {49, "Т"},
    {50, "Ь"},
    {51, "Б"},
    {52, "Ю"},
    {53, "/"},
    {54, "правый SHIFT"},
    {55, "NUM *"},
    {56, "левый ALT"},
    {57, "SPACE"},
    {58, "CapsLock"},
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
    {69, "NumLock"},
    {70, "ScrolLock"},
    {71, "NUM 7"},
    {72, "NUM 8"},
    {73, "NUM 9"},
    {74, "NUM -"},
    {75, "NUM 4"},
    {76, "NUM 5"},
    {77, "NUM 6"},
    {78, "NUM +"},
    {79, "NUM 1"},
    {80, "NUM 2"},
    {81, "NUM 3"},
    {82, "NUM 0"},
    {83, "NUM ."},
    {87, "F11"},
    {88, "F12"},
    {156, "NUM ENTER"},
    {157, "правый CTRL"},
    {181, "NUM /"},
    {197, "PAUSE"},
    {199, "HOME"},
    {200, "Вверх"},
    {201, "PGUP"},
    {203, "Влево"},
    {205, "Вправо"},
    {207, "END"},
    {208, "Вниз"},
    {209, "PGDOWN"},
    {210, "INC"},
    {211, "DEL"},
    {219, "левый ПУСК"},
    {220, "правый ПУСК"},
    {221, "меню СВОЙСТВ"},
}};

// As with the keys: what a button bears printed on it (the letters of SDL's and most pads'
// layout), a lower-case Russian word for what bears no text or differs from pad to pad.
constexpr std::array<const char*, padInputCount> padInputNames{"вверх", "вниз", "A",     "B",
                                                               "X",     "Y",    "старт", "назад"};

} // namespace

void KeyName(std::uint8_t code, std::string& text) {
    if (code >= 2 && code <= 11) {
        text = std::string(1, static_cast<char>('0' + (code - 1) % 10));
        return;
    }
    if (code >= firstPadCode) {
        const int index = code - firstPadCode;
        text = "Пульт " + std::to_string(index / padInputCount + 1) + " " +
               padInputNames[static_cast<std::size_t>(index % padInputCount)];
        return;
    }
    for (const auto& [fixedCode, name] : fixedNames) {
        if (fixedCode == code) {
            text = name;
            return;
        }
    }
    text = "?????";
}
