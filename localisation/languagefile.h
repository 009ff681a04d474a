#pragma once

#include "texttables.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;

// A language file: 157 lines of Windows-1252 text, each line starting with
// three characters that only guide the translator. Lines 0..80 are the about
// box's memo, line 82 checks the format, 83..86 name the language, 87..107
// are the menu captions and 109..156 the window texts.
namespace LanguageFile {

constexpr std::size_t LineCount = 157;
constexpr std::size_t MemoLines = 81;
constexpr std::size_t CheckLine = 82;
constexpr std::size_t NameLines = 83;
constexpr std::size_t MenuLines = 87;
constexpr std::size_t TextLines = 109;
constexpr std::size_t PrefixLength = 3;

// Splits text into lines: CR LF, a lone CR or a lone LF ends a line, a
// terminator after the last line starts no new one and a NUL ends the text.
// Stops after `limit` lines, which is all it takes to know a file is wrong.
std::vector<std::string_view> splitLines(std::string_view text,
                                         std::size_t limit = std::numeric_limits<std::size_t>::max());

// A line's text: everything after the three-character prefix.
std::string_view lineText(std::string_view line);

// The lines of a valid file (exactly 157 lines, fifth character of the check
// line a lower-case "m"), or nothing.
std::optional<std::vector<std::string>> validate(std::string_view text);

// Copies an accepted file's lines into column 3 and the loaded language's
// name row. Window texts drop their first character, by convention a blank
// after the prefix.
void fillTables(TextTables &tables, const std::vector<std::string> &lines);

// Reads what the checks need: the bytes up to the first NUL, and no further
// once the text holds more line ends than a valid file can. Nothing when the
// device fails.
std::optional<std::string> readText(QIODevice &device);

// Whether the file-name part of a path ends in exactly ".lng", case included.
bool hasLanguageExtension(const QString &path);

// The flag picture beside a language file: its extension replaced by ".bmp".
QString flagPath(const QString &languagePath);

// The file tried at start for Spanish, Portuguese and German; empty for any
// other language.
QString defaultFileName(std::uint8_t language);

} // namespace LanguageFile

// What the program holds of language files during a run.
struct LanguageFileState
{
    // The file named last: by the settings, by the locale's default or by the
    // load command, accepted or not.
    QString LanguageFileName;
    // The last accepted file: the one the settings keep as start language.
    QString acceptedPath;
    // The lines of the last accepted file, in Windows-1252.
    std::vector<std::string> LanguageLines;
};

enum class ReadResult { Accepted, Rejected, Unreadable };

struct ReadOutcome
{
    ReadResult result = ReadResult::Unreadable;
    // Why an unreadable file could not be read.
    QString error;
};

// Reads and checks the file at `path`. An accepted file fills the tables and
// becomes the state's accepted file; otherwise neither changes. Anything but
// a regular file (a folder, a FIFO, a device) is unreadable at once.
ReadOutcome ReadLanguageFile(const QString &path, TextTables &tables, LanguageFileState &state);
