/*
 * Writes a listing source's whole list into caller-supplied buffers, one entry per line, over as
 * many writeChunk calls as needed. The constructor encodes each symbol's character to UTF-8 once,
 * and writeLine copies those bytes for each entry it asks of the source by position. m_written
 * carries the last position across calls, and m_headerWritten lets the CSV header out only in the
 * first chunk.
 */
#include "sourceexport.h"

#include "listingsource.h"

#include <QString>

#include <cassert>
#include <charconv>
#include <cstring>
#include <string_view>

SourceExport::SourceExport(const ListingSource &source, ExportForm form)
    : m_source(source)
    , m_form(form)
    , m_count(source.count())
    , m_headerWritten(form == ExportForm::Text)
{
    for (const char32_t character : source.alphabet().characters)
        m_characters.push_back(QString::fromUcs4(&character, 1).toUtf8().toStdString());
}

std::int64_t SourceExport::fileBytes() const
{
    std::int64_t entryBytes = 0;
    // An empty list has no entry to measure, so entries count as zero bytes. Positions start at 1.
    if (m_count > 0) {
        // Every entry of a list takes as many bytes as the first.
        const SymbolString first = m_source.entry(1);
        for (const std::uint8_t symbol : first.view())
            entryBytes += std::int64_t(m_characters.at(symbol).size());
    }
    return ListFileSize(m_count, entryBytes, m_form);
}

std::size_t SourceExport::writeChunk(std::span<char> buffer)
{
    char *out = buffer.data();
    char *const end = out + buffer.size();
    if (!m_headerWritten) {
        const std::string_view header = ExportCsvHeader;
        // The first chunk must hold the header and one full line.
        assert(buffer.size() >= header.size() + LineCapacity);
        std::memcpy(out, header.data(), header.size());
        out += header.size();
        m_headerWritten = true;
    }
    // Lines are written only while LineCapacity bytes remain, so no line is split between chunks.
    // The size returned may fall short of the buffer.
    while (m_written < m_count && std::size_t(end - out) >= LineCapacity)
        out = writeLine(out, ++m_written);
    return std::size_t(out - buffer.data());
}

char *SourceExport::writeLine(char *out, std::int64_t position) const
{
    if (m_form == ExportForm::Csv) {
        out = std::to_chars(out, out + 20, position).ptr;
        *out++ = ',';
    }
    const SymbolString entry = m_source.entry(position);
    for (const std::uint8_t symbol : entry.view()) {
        const std::string &character = m_characters.at(symbol);
        std::memcpy(out, character.data(), character.size());
        out += character.size();
    }
    *out++ = '\n';
    return out;
}
