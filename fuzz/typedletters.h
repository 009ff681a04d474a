#pragma once

// The letters a typed word or grouping may hold, written out from the word
// field's rule rather than taken from the program: each capital and its
// small letter at the same place.

#include <cstddef>
#include <string_view>

inline constexpr std::u32string_view Capitals = U"AÀÂÄÆBCÇDEÈÉÊËFGHIÌÍÎÏJKLMNOÒÓÔÖŒPQRSTUÙÚÛÜVWXYŸZ";
inline constexpr std::u32string_view Smalls = U"aàâäæbcçdeèéêëfghiìíîïjklmnoòóôöœpqrstuùúûüvwxyÿz";
// What may stand between the symbols of a typed grouping or arrangement.
inline constexpr std::u32string_view SymbolSeparators = U" \t,\u00A0\u202F";

inline bool in(std::u32string_view set, char32_t c)
{
    return set.find(c) != std::u32string_view::npos;
}

// A letter of the alphabet as its capital; anything else as it is.
inline char32_t capitalOf(char32_t c)
{
    const std::size_t at = Smalls.find(c);
    return at == std::u32string_view::npos ? c : Capitals[at];
}
