/*
 * Puts the number after the lead-in, or in French after "les" and before it, then adds the plural.
 */
#include "statustext.h"

std::string ShownCountText(bool french, std::string_view leadIn, std::string_view plural, int shownCount)
{
    const std::string number = std::to_string(shownCount);
    std::string text;
    if (french)
        text.append("les ").append(number).append(" ").append(leadIn);
    else
        text.append(leadIn).append(" ").append(number);
    return text.append(" ").append(plural);
}
