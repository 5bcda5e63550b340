// How the match tool names a ball speed mode or a computer player level: its number and its name.
#pragma once

#include "GameTerms.h"

#include <span>
#include <string>

// "2 hard"
inline std::string choiceLabel(std::span<const ChoiceNames> names, int choice) {
    return std::to_string(choice) + " " + names[static_cast<std::size_t>(choice)].name;
}

// "0 weak, 1 medium, 2 hard"
inline std::string choiceList(std::span<const ChoiceNames> names) {
    std::string list;
    for (std::size_t choice = 0; choice < names.size(); ++choice)
        list += (choice == 0 ? "" : ", ") + choiceLabel(names, static_cast<int>(choice));
    return list;
}
