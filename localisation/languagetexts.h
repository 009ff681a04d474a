#pragma once

#include "texttables.h"

#include <QString>

#include <cstdint>

// The texts of one language: the column of the text tables that a window
// reads its captions, hints and labels from. Rows are numbered as in the
// tables.
class LanguageTexts
{
public:
    LanguageTexts(const TextTables &tables, std::uint8_t language)
        : m_tables(&tables)
        , m_language(language)
    {
    }

    std::uint8_t language() const { return m_language; }

    QString text(int row) const { return cellText(m_tables->text[row][m_language]); }
    QString menu(int row) const { return cellText(m_tables->menu[row][m_language]); }
    QString about(int row) const { return cellText(m_tables->about[row][m_language]); }

private:
    const TextTables *m_tables;
    std::uint8_t m_language;
};
