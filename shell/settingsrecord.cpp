/*
 * Converts the settings record to and from its fixed byte layout and plans what to write at exit.
 * fromBytes and toBytes copy each field at its offset without checks, so a record that was read
 * may hold any length byte; pathBytes clamps it. planSave starts from the record read at start, so
 * fields the session leaves alone go back unchanged, stale path bytes included.
 */
#include "settingsrecord.h"

#include "localisation/win1252.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t HintsOffset = 0;
constexpr std::size_t LanguageOffset = 1;
constexpr std::size_t LengthOffset = 2;
constexpr std::size_t PathOffset = 3;

} // namespace

SettingsRecord SettingsRecord::fromBytes(const Bytes &bytes)
{
    SettingsRecord record;
    record.hints = std::uint8_t(bytes[HintsOffset]);
    record.language = std::uint8_t(bytes[LanguageOffset]);
    record.pathLength = std::uint8_t(bytes[LengthOffset]);
    // All 200 path bytes are copied, including those beyond the length.
    std::copy_n(bytes.begin() + PathOffset, PathCapacity, record.path.begin());
    return record;
}

SettingsRecord::Bytes SettingsRecord::toBytes() const
{
    Bytes bytes {};
    bytes[HintsOffset] = char(hints);
    bytes[LanguageOffset] = char(language);
    bytes[LengthOffset] = char(pathLength);
    std::copy(path.begin(), path.end(), bytes.begin() + PathOffset);
    return bytes;
}

std::string_view SettingsRecord::pathBytes() const
{
    // Example: a stored length of 250 gives a 200-byte view.
    return {path.data(), std::min<std::size_t>(pathLength, PathCapacity)};
}

QString SettingsRecord::pathText() const
{
    return Win1252::toQString(pathBytes());
}

SettingsRecord SettingsRecord::startUp(bool showHints, std::uint8_t language)
{
    SettingsRecord record;
    record.hints = showHints ? 1 : 0;
    record.language = language;
    return record;
}

SavePlan planSave(const SettingsRecord &read, const SessionSettings &session)
{
    // A changed language alone is not written unless the default-language mark is set.
    if (!session.keepLanguage && read.showsHints() == session.showHints)
        return {};

    SavePlan plan;
    SettingsRecord record = read;
    record.hints = session.showHints ? 1 : 0;
    if (session.keepLanguage) {
        // On either path problem, plan.record is still returned with the new hints and the earlier
        // language and path.
        if (session.language != Language::Loaded) {
            // Only the length is cleared: the path bytes behind it stay as
            // they were, so the record is byte for byte what earlier files hold.
            record.language = session.language;
            record.pathLength = 0;
        } else if (const std::optional<std::string> bytes = Win1252::fromQString(session.languagePath); !bytes) {
            plan.problem = PathProblem::NotWindows1252;
        } else if (bytes->size() > SettingsRecord::PathCapacity) {
            // Example: a 201-byte path is too long; 200 bytes fit exactly.
            plan.problem = PathProblem::TooLong;
        } else {
            record.language = session.language;
            record.pathLength = std::uint8_t(bytes->size());
            std::copy(bytes->begin(), bytes->end(), record.path.begin());
        }
    }
    plan.record = record;
    return plan;
}
