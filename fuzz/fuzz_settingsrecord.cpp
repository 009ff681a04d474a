// Any 203 bytes found in the settings file: read as the record's byte layout
// says (hints at 0, language at 1, path length at 2, the path from 3, its
// length taken as at most 200), and, written again and read back, they give
// the same settings. The input is cut or padded with zeros to the record's
// size.

#include "fuzzcheck.h"
#include "shell/settingsrecord.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// What the program takes from the record at start.
struct Settings
{
    bool showHints;
    std::uint8_t language;
    QString languageFileName;

    bool operator==(const Settings &) const = default;
};

Settings settingsOf(const SettingsRecord &record)
{
    return {record.showsHints(), record.language, record.pathText()};
}

// The settings of the record that a save writes, read back from its bytes.
Settings savedSettings(const SettingsRecord &read, const SessionSettings &session)
{
    const SavePlan plan = planSave(read, session);
    require(plan.problem == PathProblem::None, "a path read from the record can be stored again");
    require(plan.record.has_value(), "a change is written");
    const SettingsRecord back = SettingsRecord::fromBytes(plan.record->toBytes());
    require(back.toBytes() == plan.record->toBytes(), "a written record reads back byte for byte");
    return settingsOf(back);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    SettingsRecord::Bytes bytes {};
    std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
    const SettingsRecord read = SettingsRecord::fromBytes(bytes);
    const auto byte = [&bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    require(read.showsHints() == (byte(0) != 0), "any hints byte but 0 means on");
    require(read.language == byte(1), "the language byte is taken as it is");
    require(read.pathBytes() == std::string_view(bytes.data() + 3, std::min<std::size_t>(byte(2), 200)),
            "the path is the bytes after the length, at most 200 of them");
    require(read.toBytes() == bytes, "a record is written back byte for byte");
    const Settings start = settingsOf(read);
    require(start.languageFileName.size() <= qsizetype(SettingsRecord::PathCapacity), "a path holds at most 200 characters");

    // Leaving with nothing changed writes nothing.
    require(!planSave(read, {false, start.showHints, start.language, {}}).record,
            "an unchanged session writes nothing");

    // Tool-tips switched: only the hints change.
    Settings switched = start;
    switched.showHints = !start.showHints;
    require(savedSettings(read, {false, switched.showHints, start.language, {}}) == switched,
            "switching tool-tips keeps the language and path");

    // The loaded language kept from the very path read: the same settings.
    Settings loaded = start;
    loaded.language = Language::Loaded;
    require(savedSettings(read, {true, start.showHints, Language::Loaded, start.languageFileName}) == loaded,
            "a kept language file reads back as the same path");
    return 0;
}
