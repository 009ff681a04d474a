#pragma once

#include "localisation/texttables.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The settings file's one record, byte for byte: hints (offset 0), language
// (1), path length (2) and 200 bytes of Windows-1252 path (3..202). Bytes of
// the path beyond its length may hold the tail of an earlier, longer path.
struct SettingsRecord
{
    static constexpr std::size_t Size = 203;
    static constexpr std::size_t PathCapacity = 200;
    using Bytes = std::array<char, Size>;

    std::uint8_t hints = 0;
    std::uint8_t language = Language::English;
    std::uint8_t pathLength = 0;
    std::array<char, PathCapacity> path {};

    static SettingsRecord fromBytes(const Bytes &bytes);
    Bytes toBytes() const;

    // Any value but 0 means on.
    bool showsHints() const { return hints != 0; }
    // The stored path; a length above 200 is taken as 200.
    std::string_view pathBytes() const;
    QString pathText() const;

    // The record of a run without a settings file.
    static SettingsRecord startUp(bool showHints, std::uint8_t language);
};

// What the program holds at exit that the record may keep.
struct SessionSettings
{
    bool keepLanguage = false; // the default-language check mark
    bool showHints = true;
    std::uint8_t language = Language::English;
    QString languagePath; // the accepted language file
};

// Why the language and path could not be kept: the record keeps its earlier
// ones.
enum class PathProblem { None, NotWindows1252, TooLong };

struct SavePlan
{
    // Nothing to write when nothing worth keeping changed.
    std::optional<SettingsRecord> record;
    PathProblem problem = PathProblem::None;
};

// The record to write at exit, from what was read at start and what the
// session holds now.
SavePlan planSave(const SettingsRecord &read, const SessionSettings &session);
