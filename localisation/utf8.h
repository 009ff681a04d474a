#pragma once

#include <QString>

#include <string_view>

// Texts that the plain C++ parts hold as UTF-8 (the author's details, the
// binomial drawing), for showing them.
namespace Utf8 {

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace Utf8
