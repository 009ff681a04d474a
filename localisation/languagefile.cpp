/*
 * Loads a translator's language file into the loaded-language column of the text tables.
 * ReadLanguageFile turns away anything but a regular file. It reads the bytes with readText up to
 * a NUL, or until there are too many line ends, and has validate split and check them. Only then
 * does fillTables copy the lines, and the state record them. Helpers also find a file's extension
 * and its flag picture, and give the default file name for three languages.
 */
#include "languagefile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>

namespace LanguageFile {
namespace {

constexpr char CheckCharacter = 'm';
constexpr std::size_t CheckPosition = 4;

// Every line ends with at most two terminator bytes, so this many CR and LF
// bytes already make more lines than a valid file has.
constexpr std::size_t TooManyLineEnds = 2 * (LineCount + 1);

qsizetype fileNameStart(const QString &path)
{
    return path.lastIndexOf(QLatin1Char('/')) + 1;
}

// The position of the extension's dot in the file-name part, or -1.
qsizetype extensionDot(const QString &path)
{
    // A dot in a folder name, as in "a.b/file", lies before the name's start and so gives -1.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= fileNameStart(path) ? dot : -1;
}

} // namespace

std::vector<std::string_view> splitLines(std::string_view text, std::size_t limit)
{
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size() && lines.size() < limit) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end;
        // CR then LF is one terminator, but LF then CR is two: "a\n\rb" gives "a", "" and "b".
        if (start < text.size() && text[start] == '\r')
            ++start;
        if (start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

std::string_view lineText(std::string_view line)
{
    return line.size() > PrefixLength ? line.substr(PrefixLength) : std::string_view();
}

std::optional<std::vector<std::string>> validate(std::string_view text)
{
    // Asking for one line more than a valid file has is enough to tell too many lines from exactly
    // right, without splitting the rest.
    const std::vector<std::string_view> lines = splitLines(text, LineCount + 1);
    if (lines.size() != LineCount)
        return std::nullopt;
    const std::string_view check = lines[CheckLine];
    if (check.size() <= CheckPosition || check[CheckPosition] != CheckCharacter)
        return std::nullopt;
    return std::vector<std::string>(lines.begin(), lines.end());
}

void fillTables(TextTables &tables, const std::vector<std::string> &lines)
{
    for (int column = 0; column < Language::Columns; ++column)
        tables.menu[TextTables::LoadedLanguageNameRow][column].assign(lineText(lines[NameLines + column]));
    for (int row = 0; row < TextTables::LoadedLanguageNameRow; ++row)
        tables.menu[row][Language::Loaded].assign(lineText(lines[MenuLines + row]));
    for (int row = 0; row < TextTables::TextRows; ++row) {
        TextCell &cell = tables.text[row][Language::Loaded];
        // For the line "ab: Hello", lineText gives " Hello" and the next step leaves "Hello". An
        // empty text stays empty, because min picks 0.
        cell.assign(lineText(lines[TextLines + row]));
        // Cut first, then drop the blank: such a text keeps at most 59 characters.
        cell.assign(cell.view().substr(std::min<std::size_t>(1, cell.size())));
    }
}

std::optional<std::string> readText(QIODevice &device)
{
    std::string text;
    std::size_t lineEnds = 0;
    std::array<char, 64 * 1024> chunk;
    // The count is checked after each 64 KiB chunk, so up to one chunk more can be read past the
    // limit. The extra lines still make validate reject the file.
    while (lineEnds < TooManyLineEnds) {
        const qint64 count = device.read(chunk.data(), qint64(chunk.size()));
        // A read error gives nothing, while the end of the data keeps what was read.
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        const std::string_view part(chunk.data(), std::size_t(count));
        const std::size_t nul = part.find('\0');
        const std::string_view kept = part.substr(0, nul);
        text.append(kept);
        lineEnds += std::size_t(std::count_if(kept.begin(), kept.end(),
                                              [](char c) { return c == '\r' || c == '\n'; }));
        if (nul != std::string_view::npos)
            break;
    }
    return text;
}

bool hasLanguageExtension(const QString &path)
{
    const qsizetype dot = extensionDot(path);
    return dot >= 0 && QStringView(path).mid(dot) == QLatin1String(".lng");
}

QString flagPath(const QString &languagePath)
{
    const qsizetype dot = extensionDot(languagePath);
    // A path with no extension just gets ".bmp" appended: "fr" becomes "fr.bmp", and "fr.lng"
    // becomes "fr.bmp" too.
    return (dot >= 0 ? languagePath.left(dot) : languagePath) + QStringLiteral(".bmp");
}

QString defaultFileName(std::uint8_t language)
{
    switch (language) {
    case Language::Spanish: return QStringLiteral("orvespa\u00F1ol.lng");
    case Language::Portuguese: return QStringLiteral("orvportugu\u00EAs.lng");
    case Language::German: return QStringLiteral("orvdeutsch.lng");
    default: return {};
    }
}

} // namespace LanguageFile

ReadOutcome ReadLanguageFile(const QString &path, TextTables &tables, LanguageFileState &state)
{
    // Only a regular file is opened: opening a FIFO would wait for a writer
    // forever, and a terminal would wait for input.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return {ReadResult::Unreadable, QStringLiteral("Not a regular file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {ReadResult::Unreadable, file.errorString()};
    const std::optional<std::string> text = LanguageFile::readText(file);
    if (!text)
        return {ReadResult::Unreadable, file.errorString()};
    std::optional<std::vector<std::string>> lines = LanguageFile::validate(*text);
    if (!lines)
        return {ReadResult::Rejected, {}};
    LanguageFile::fillTables(tables, *lines);
    // The tables are filled before the state changes. A rejected or unreadable file returns
    // earlier and leaves both as they were.
    state.LanguageLines = std::move(*lines);
    state.acceptedPath = path;
    return {ReadResult::Accepted, {}};
}
