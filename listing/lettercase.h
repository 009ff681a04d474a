#pragma once

#include <string>
#include <string_view>

// The one rule by which the typed groupings and words (Go to, the anagrams'
// word) turn small letters into capitals: a-z and the small letters of
// Latin-1 and œ, each into its own one capital. Nothing else changes, so that ß, dotless ı or long ſ stay what they are and are refused
// as symbols, instead of becoming SS, I or S as a general upper-casing makes
// them.
char32_t UpperCaseLetter(char32_t c);
std::u32string UpperCaseLetters(std::u32string_view text);
