#include "lettercase.h"

char32_t UpperCaseLetter(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - U'a' + U'A';
    // Latin-1 keeps its small letters 0x20 above their capitals; 0xF7 is the
    // division sign and 0xFF, ÿ, has its capital elsewhere; ß has none.
    if (c >= U'à' && c <= U'þ' && c != U'÷')
        return c - 0x20;
    if (c == U'œ')
        return U'Œ';
    if (c == U'ÿ')
        return U'Ÿ';
    return c;
}

std::u32string UpperCaseLetters(std::u32string_view text)
{
    std::u32string upper(text);
    for (char32_t &c : upper)
        c = UpperCaseLetter(c);
    return upper;
}
