// Any 203 bytes found in the settings file: read as a record, written again
// and read back, they give the same settings. The input is cut or padded with
// zeros to the record's size.

#include "fuzzcheck.h"
#include "shell/settingsrecord.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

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
