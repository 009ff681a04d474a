/*
 * Reads what the user types to go to an entry. ParsePosition turns digits into a position and
 * names the rule the text breaks. ImpliedGoToMode says whether the text settles the mode by
 * itself. Both skip grouping marks.
 */
#include "typedposition.h"

using TypedText::groupsDigits;
using TypedText::isDigit;

ParsedPosition ParsePosition(std::u32string_view text, std::int64_t count)
{
    ParsedPosition parsed;
    bool anyDigit = false;
    for (const char32_t c : text) {
        if (isDigit(c)) {
            anyDigit = true;
            // Past the count it is out of range however long it goes on.
            if (parsed.position <= count)
                parsed.position = parsed.position * 10 + int(c - U'0');
        } else if (!groupsDigits(c)) {
            parsed.fault = PositionFault::NotANumber;
            return parsed;
        }
    }
    // With count 500, "99999" stops growing at 999 and ends OutOfRange. Text made of marks alone,
    // such as ", .", has no digit and ends Empty.
    if (!anyDigit)
        parsed.fault = PositionFault::Empty;
    else if (parsed.position < 1 || parsed.position > count)
        parsed.fault = PositionFault::OutOfRange;
    return parsed;
}

std::optional<GoToMode> ImpliedGoToMode(std::u32string_view text, ElementSet elements)
{
    bool anyDigit = false;
    for (const char32_t c : text) {
        if (isDigit(c))
            anyDigit = true;
        else if (!groupsDigits(c))
            return GoToMode::Grouping;
    }
    if (anyDigit && elements == ElementSet::Letters)
        return GoToMode::Position;
    return std::nullopt;
}
