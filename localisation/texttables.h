#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <QString>

// Language index: selects the column of the text tables. Spanish, Portuguese
// and German occur only during start-up, where they name a default language
// file to try; afterwards the index is always Italian..Loaded.
namespace Language {
constexpr std::uint8_t Italian = 0;
constexpr std::uint8_t English = 1;
constexpr std::uint8_t French = 2;
constexpr std::uint8_t Loaded = 3;
constexpr std::uint8_t Spanish = 4;
constexpr std::uint8_t Portuguese = 5;
constexpr std::uint8_t German = 6;
constexpr int Columns = 4;
} // namespace Language

// A string of at most Capacity Windows-1252 bytes; a longer text is cut.
template <std::size_t Capacity>
class FixedText
{
public:
    static constexpr std::size_t capacity = Capacity;

    FixedText() = default;
    explicit FixedText(std::string_view bytes) { assign(bytes); }

    void assign(std::string_view bytes)
    {
        m_length = std::uint8_t(std::min(bytes.size(), Capacity));
        std::copy_n(bytes.data(), m_length, m_bytes.begin());
    }
    std::string_view view() const { return {m_bytes.data(), m_length}; }
    std::size_t size() const { return m_length; }
    bool empty() const { return m_length == 0; }
    bool operator==(const FixedText &other) const { return view() == other.view(); }

private:
    std::uint8_t m_length = 0;
    std::array<char, Capacity> m_bytes {};
};

using TextCell = FixedText<60>;
using MenuCell = FixedText<32>;
using AboutCell = FixedText<65>;

template <typename Cell, int Rows>
using Table = std::array<std::array<Cell, Language::Columns>, Rows>;

// Every text the program shows that changes with the language: window texts,
// menu captions and the about box's memo, one column per language.
struct TextTables
{
    static constexpr int TextRows = 48;
    static constexpr int MenuRows = 22;
    static constexpr int AboutRows = 82;
    // The row of MenuTextTable that names the loaded language in every column.
    static constexpr int LoadedLanguageNameRow = 21;

    Table<TextCell, TextRows> text;
    Table<MenuCell, MenuRows> menu;
    Table<AboutCell, AboutRows> about;

    // The three built-in languages; column 3 and the loaded language's name
    // stay empty until a language file fills them.
    static TextTables builtIn();
};

// The text of a cell, for showing it.
QString cellText(std::string_view cell);
template <std::size_t Capacity>
QString cellText(const FixedText<Capacity> &cell) { return cellText(cell.view()); }

// Writes the three built-in columns of the about box's memo.
void fillAboutTable(TextTables &tables);

// Stores a text written in UTF-8 in the sources into a cell; every built-in
// text has a Windows-1252 form.
void storeBuiltIn(TextCell &cell, std::string_view utf8);
void storeBuiltIn(MenuCell &cell, std::string_view utf8);
void storeBuiltIn(AboutCell &cell, std::string_view utf8);
