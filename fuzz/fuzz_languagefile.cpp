// Any file chosen as a language file: a rejected one leaves the tables and
// the kept file as they were; an accepted one is exactly a valid file and
// fills column 3 and the language's name by the format's rules, nothing else.

#include "fuzzcheck.h"
#include "localisation/languagefile.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// A valid file, read before the fuzzed ones so that a rejection has
// something to keep.
std::string firstFile()
{
    std::string text;
    for (std::size_t line = 0; line < LanguageFile::LineCount; ++line)
        text += line == LanguageFile::CheckLine ? "### menu\r\n" : "### first " + std::to_string(line) + "\r\n";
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
// name row hold the lines' texts cut to their cells.
void checkFilled(const TextTables &before, const TextTables &after, const std::vector<std::string> &lines)
{
    using namespace LanguageFile;
    require(after.about == before.about, "the memo's built-in texts stay");
    for (int row = 0; row < TextTables::TextRows; ++row) {
        for (int column = 0; column < Language::Loaded; ++column)
            require(after.text[row][column] == before.text[row][column], "built-in window texts stay");
        const std::string_view text = lineText(lines[TextLines + std::size_t(row)]);
        const std::string_view expected = text.substr(std::min<std::size_t>(1, text.size()), 59);
        require(after.text[row][Language::Loaded].view() == expected, "a window text is its line from the fifth character, up to 59");
    }
    for (int row = 0; row < TextTables::MenuRows; ++row) {
        const bool name = row == TextTables::LoadedLanguageNameRow;
        for (int column = 0; column < Language::Columns; ++column) {
            if (!name && column != Language::Loaded) {
                require(after.menu[row][column] == before.menu[row][column], "built-in captions stay");
                continue;
            }
            const std::size_t line = name ? NameLines + std::size_t(column) : MenuLines + std::size_t(row);
            require(after.menu[row][column].view() == lineText(lines[line]).substr(0, 32),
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
    const auto lines = LanguageFile::validate(bytes);
    require(result != ReadResult::Unreadable, "a file that opens is read");
    require((result == ReadResult::Accepted) == lines.has_value(), "the file is accepted when its whole text is valid");

    if (result == ReadResult::Rejected) {
        require(tables.text == start.tables.text && tables.menu == start.tables.menu
                    && tables.about == start.tables.about,
                "a rejected file leaves the tables as they were");
        require(sameState(state, start.state), "a rejected file leaves the kept file as it was");
        return 0;
    }
    require(lines->size() == LanguageFile::LineCount, "an accepted file has 157 lines");
    require((*lines)[LanguageFile::CheckLine].substr(4, 1) == "m", "an accepted file passes its check line");
    require(state.LanguageLines == *lines && state.acceptedPath == start.path
                && state.LanguageFileName == start.state.LanguageFileName,
            "an accepted file becomes the kept file");
    checkFilled(start.tables, tables, *lines);
    return 0;
}
