/*
 * Copies a text, swapping each numbered mark for its argument.
 */
#include "TextArguments.h"

std::string withArguments(std::string_view text,
                          std::initializer_list<std::string_view> arguments) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // "%1" gives index 0. "%0" wraps to a huge index, so like "%3" with two arguments it stays
        // as written.
        const std::size_t index = at + 1 < text.size() && text[at] == '%'
                                      ? static_cast<std::size_t>(text[at + 1] - '1')
                                      : arguments.size();
        if (index < arguments.size()) {
            result += arguments.begin()[index];
            ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}
