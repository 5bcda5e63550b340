// Puts words into a text at its marks %1, %2, …: a translation may move the marks where its
// language wants the words.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// `text` with each %n replaced by the n-th of `arguments` (from 1, at most 9); a word put in is
// not searched for marks again.
std::string withArguments(std::string_view text, std::initializer_list<std::string_view> arguments);
