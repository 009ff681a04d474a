#pragma once

#include <optional>
#include <string>
#include <string_view>

class QString;

// The one place where text changes between the program's 8-bit Windows-1252
// bytes (tables, language files, settings, the calculator's expressions) and
// Unicode. The plain functions work on UTF-8 so that code without Qt can use
// them; the QString overloads serve the windows.
namespace Win1252 {

// Unicode code point of one Windows-1252 byte. The five bytes that the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control
// of the same value, as Windows itself does.
char32_t toUnicode(unsigned char byte);

// The byte for a code point, or nothing when the code page has no such
// character.
std::optional<unsigned char> fromUnicode(char32_t codePoint);

std::string toUtf8(std::string_view bytes);
// Nothing when the text is not valid UTF-8 or holds a character that the code
// page cannot write.
std::optional<std::string> fromUtf8(std::string_view utf8);

QString toQString(std::string_view bytes);
std::optional<std::string> fromQString(const QString &text);

} // namespace Win1252
