#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The start language follows the user's locale. Locales are matched by their
// whole Windows locale identifier (language and region), so French of Monaco
// or English of the Caribbean are not recognised and keep the default.

// The language index for a locale identifier, or nothing when the identifier
// is not one the program knows.
std::optional<std::uint8_t> languageForLcid(std::uint32_t lcid);

// The Windows locale identifier of a POSIX locale name such as "it_CH.UTF-8"
// or "pt_PT@euro", for the language-and-region pairs the program knows.
std::optional<std::uint32_t> lcidForLocaleName(std::string_view posixName);

// The start language: the language of the locale, or `initial` when the
// locale is not known.
std::uint8_t LanguageFromLocale(std::optional<std::uint32_t> lcid, std::uint8_t initial);
