// Any bytes found in the preferences file: the zoom is one of its steps or
// 100, the marks' switch true only when written "true", each read as a plain
// line-by-line reading of the file says; and what is written back reads
// back the same.

#include "common/preferences.h"
#include "fuzzcheck.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The file's rules, read apart from the program: lines end at '\n';
// "[name]" starts a section; "key=value" sets the key of the section; the
// last setting of a key counts; the zoom is one of the steps written as
// they are, the switch "true" or "false"; anything else is the default.
struct Expected
{
    int zoom = 100;
    bool shaped = false;
};

Expected expected(std::string_view text)
{
    constexpr std::array<std::string_view, 13> steps {"50",  "67",  "75",  "90",  "100", "110", "125",
                                                      "150", "175", "200", "250", "300", "400"};
    Expected result;
    std::string section;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = trim(text.substr(start, end - start));
        start = end + 1;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = std::string(trim(line.substr(1, line.size() - 2)));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = trim(line.substr(0, equals));
        const std::string_view value = trim(line.substr(equals + 1));
        if (section == "view" && key == "zoom") {
            result.zoom = 100;
            for (const std::string_view step : steps) {
                if (value == step)
                    result.zoom = std::stoi(std::string(step));
            }
        } else if (section == "combinatorics" && key == "shapedMarks") {
            result.shaped = value == "true";
        }
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const PreferenceValues values = PreferenceValues::fromText(QByteArrayView(text.data(), qsizetype(text.size())));
    const Expected wanted = expected(text);
    require(values.zoom.percent() == wanted.zoom, "the zoom is the file's step, or 100");
    require(values.shapedMarks == wanted.shaped, "the marks' switch is the file's true or false");
    require(PreferenceValues::fromText(values.toText()) == values, "the values written read back the same");
    return 0;
}
