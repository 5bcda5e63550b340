// Which language the player wants, from the usual locale variables. The game's own language is
// Russian: a Russian locale, the C or POSIX locale and no locale at all ask for it.
#pragma once

#include <string>
#include <vector>

// The variables that choose the language of messages, as the environment has them ("" when unset).
struct LocaleVariables {
    std::string language{};   // LANGUAGE: a list like "de_AT:de:en", heeded unless the locale is C
    std::string lcAll{};      // LC_ALL
    std::string lcMessages{}; // LC_MESSAGES
    std::string lang{};       // LANG
};

LocaleVariables localeVariablesOfEnvironment();

// The catalogue names to try, most wanted first: each language with its territory, then without
// ("pt_BR", "pt"). Russian is "ru", whatever territory it names.
std::vector<std::string> wantedLanguages(const LocaleVariables& variables);

// True when a catalogue name stands for Russian, the language the texts are written in.
bool isGameLanguage(const std::string& catalogueName);
