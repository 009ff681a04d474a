// Any file chosen as a language file: it is accepted exactly when a literal
// reading of the format's line rules (CR LF, a lone CR or a lone LF ends a
// line, a terminator after the last line starts no new one, a NUL ends the
// text) finds 157 lines with a lower-case "m" as the fifth character of line
// 82. A rejected file leaves the tables and the kept file as they were; an
// accepted one becomes the kept file with exactly those lines and fills
// column 3 and the language's name by the format's rules, nothing else.

#include "fuzzcheck.h"
#include "localisation/languagefile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The format's line numbers.
constexpr std::size_t Lines = 157;
constexpr std::size_t CheckLine = 82;
constexpr std::size_t FirstNameLine = 83;
constexpr std::size_t FirstMenuLine = 87;
constexpr std::size_t FirstTextLine = 109;

// The line rules read one byte at a time, apart from the reader's splitter.
std::vector<std::string> literalLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::string line;
    bool lineOpen = false;
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            line += c;
            lineOpen = true;
            continue;
        }
        lines.push_back(line);
        line.clear();
        lineOpen = false;
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
    }
    if (lineOpen)
        lines.push_back(line);
    return lines;
}

bool literallyValid(const std::vector<std::string> &lines)
{
    return lines.size() == Lines && lines[CheckLine].size() >= 5 && lines[CheckLine][4] == 'm';
}

// A line's text: from its fourth character on.
std::string_view textOf(const std::string &line)
{
    return line.size() > 3 ? std::string_view(line).substr(3) : std::string_view();
}

// A valid file, read before the fuzzed ones so that a rejection has
// something to keep.
std::string firstFile()
{
    std::string text;
    for (std::size_t line = 0; line < Lines; ++line)
        text += line == CheckLine ? "### menu\r\n" : "### first " + std::to_string(line) + "\r\n";
    return text;
}

bool writeFile(const QString &path, std::string_view bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

bool sameState(const LanguageFileState &a, const LanguageFileState &b)
{
    return a.LanguageFileName == b.LanguageFileName && a.acceptedPath == b.acceptedPath
        && a.LanguageLines == b.LanguageLines;
}

struct Start
{
    QTemporaryDir dir;
    QString path;
    TextTables tables = TextTables::builtIn();
    LanguageFileState state;

    Start()
    {
        path = dir.filePath(QStringLiteral("fuzzed.lng"));
        const QString first = dir.filePath(QStringLiteral("first.lng"));
        state.LanguageFileName = first;
        require(dir.isValid() && writeFile(first, firstFile()), "the first file can be written");
        require(ReadLanguageFile(first, tables, state).result == ReadResult::Accepted, "the first file is accepted");
    }
};

// The built-in columns and the memo keep their texts; column 3 and the
// name row hold the lines' texts cut to their cells: window texts from the
// fifth character, up to 59; captions and names from the fourth, up to 32.
void checkFilled(const TextTables &before, const TextTables &after, const std::vector<std::string> &lines)
{
    require(after.about == before.about, "the memo's built-in texts stay");
    for (std::size_t row = 0; row < 48; ++row) {
        for (int column = 0; column < 3; ++column)
            require(after.text[row][column] == before.text[row][column], "built-in window texts stay");
        const std::string_view text = textOf(lines[FirstTextLine + row]);
        const std::string_view expected = text.empty() ? text : text.substr(1, 59);
        require(after.text[row][3].view() == expected, "a window text is its line from the fifth character, up to 59");
    }
    for (std::size_t row = 0; row < 22; ++row) {
        const bool name = row == 21;
        for (std::size_t column = 0; column < 4; ++column) {
            if (!name && column != 3) {
                require(after.menu[row][column] == before.menu[row][column], "built-in captions stay");
                continue;
            }
            const std::size_t line = name ? FirstNameLine + column : FirstMenuLine + row;
            require(after.menu[row][column].view() == textOf(lines[line]).substr(0, 32),
                    "a caption is its line from the fourth character, up to 32");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Start start;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    require(writeFile(start.path, bytes), "the fuzzed file can be written");

    TextTables tables = start.tables;
    LanguageFileState state = start.state;
    const ReadResult result = ReadLanguageFile(start.path, tables, state).result;
    const std::vector<std::string> lines = literalLines(bytes);
    require(result != ReadResult::Unreadable, "a file that opens is read");
    require((result == ReadResult::Accepted) == literallyValid(lines),
            "the file is accepted exactly when its lines follow the format");

    if (result == ReadResult::Rejected) {
        require(tables.text == start.tables.text && tables.menu == start.tables.menu
                    && tables.about == start.tables.about,
                "a rejected file leaves the tables as they were");
        require(sameState(state, start.state), "a rejected file leaves the kept file as it was");
        return 0;
    }
    require(state.LanguageLines == lines && state.acceptedPath == start.path
                && state.LanguageFileName == start.state.LanguageFileName,
            "an accepted file becomes the kept file, line for line");
    checkFilled(start.tables, tables, lines);
    return 0;
}
