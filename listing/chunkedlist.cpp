/*
 * Computes the exact byte size of an exported list before it is written, from the entry count, the
 * bytes of each entry and the form.
 */
#include "chunkedlist.h"

#include <algorithm>
#include <string_view>

namespace {

// How many digits the positions 1 to `count` take together.
std::int64_t positionDigits(std::int64_t count)
{
    std::int64_t digits = 0;
    std::int64_t width = 1;
    for (std::int64_t lowest = 1; lowest <= count; lowest *= 10, ++width)
        digits += width * (std::min(count, lowest * 10 - 1) - lowest + 1);
    return digits;
}

} // namespace

std::int64_t ListFileSize(std::int64_t count, std::int64_t entryBytes, ExportForm form)
{
    // Each entry is followed by its "\n".
    const std::int64_t entryLines = count * (entryBytes + 1);
    if (form == ExportForm::Text)
        return entryLines;
    const auto commas = count;
    return std::int64_t(std::string_view(ExportCsvHeader).size()) + positionDigits(count) + commas + entryLines;
}
