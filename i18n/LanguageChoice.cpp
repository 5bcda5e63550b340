/*
 * Turns the locale variables into an ordered list of catalogue names without duplicates.
 * wantedLanguages settles the messages locale first, and a plain one ends the search with "ru"
 * before LANGUAGE is even looked at. Otherwise each entry of LANGUAGE, or the locale itself when
 * that is empty, is trimmed and checked before it joins the list. The result can be empty when no
 * value yields a usable name.
 */
#include "LanguageChoice.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return value ? value : "";
}

// The locale that LC_ALL, LC_MESSAGES and LANG choose, in that order of strength.
const std::string& messagesLocale(const LocaleVariables& v) {
    for (const std::string* value : {&v.lcAll, &v.lcMessages, &v.lang})
        if (!value->empty())
            return *value;
    return v.lang;
}

bool isPlainLocale(const std::string& locale) {
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

std::vector<std::string> split(const std::string& list, char separator) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = list.find(separator, start);
        // For the last item end is npos, and substr cuts the oversized count at the end of the
        // string. An empty list gives one empty item.
        items.push_back(list.substr(start, end - start));
        if (end == std::string::npos)
            return items;
        start = end + 1;
    }
}

// A catalogue name becomes part of a file name: only letters, digits and '_' may make it up.
bool isCatalogueName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// Appends "ll_TT" and "ll" for a locale name like "ll_TT.UTF-8@modifier"; "ru" alone for Russian.
void appendCatalogueNames(std::vector<std::string>& names, const std::string& locale) {
    const std::string withTerritory = locale.substr(0, locale.find_first_of(".@"));
    const std::string language = withTerritory.substr(0, withTerritory.find('_'));
    // "_DE" passes the character check but has no language; "C.UTF-8" has by now been cut to "C"
    // and is dropped here.
    if (!isCatalogueName(withTerritory) || language.empty() || isPlainLocale(withTerritory))
        return;
    const auto add = [&names](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    if (isGameLanguage(language)) {
        add(language);
        return;
    }
    add(withTerritory);
    add(language);
}

} // namespace

LocaleVariables localeVariablesOfEnvironment() {
    return {environmentValue("LANGUAGE"), environmentValue("LC_ALL"),
            environmentValue("LC_MESSAGES"), environmentValue("LANG")};
}

std::vector<std::string> wantedLanguages(const LocaleVariables& variables) {
    const std::string& locale = messagesLocale(variables);
    if (isPlainLocale(locale))
        return {"ru"};
    std::vector<std::string> names;
    const std::string& list = variables.language.empty() ? locale : variables.language;
    for (const std::string& each : split(list, ':'))
        appendCatalogueNames(names, each);
    // A LANGUAGE of "C" or ":" adds no name, so the locale is used instead.
    if (names.empty())
        appendCatalogueNames(names, locale);
    return names;
}

bool isGameLanguage(const std::string& catalogueName) {
    return catalogueName == "ru";
}
