#pragma once

#include "chunkedlist.h"
#include "listingsymbols.h"

#include <string>
#include <vector>

class ListingSource;

// Any whole list as the bytes of a file, in the forms of ListExport: each
// entry is asked of the source by its position and written in the
// characters of its alphabet, in UTF-8 (colours as the letters A to F).
// For lists without a faster way through them; the source must outlive it.
class SourceExport : public ChunkedList
{
public:
    SourceExport(const ListingSource &source, ExportForm form);

    std::int64_t count() const override { return m_count; }
    // Every entry of a list holds the same characters' worth of bytes: k
    // symbols of one alphabet, or the letters of one word.
    std::int64_t fileBytes() const override;
    std::int64_t entriesWritten() const override { return m_written; }
    std::size_t writeChunk(std::span<char> buffer) override;

private:
    // The longest line: a position of 19 digits, a comma, MaxEntryLength
    // characters of up to 4 bytes and the line end.
    static_assert(20 + 4 * MaxEntryLength + 1 <= 128);
    static constexpr std::size_t LineCapacity = 128;

    char *writeLine(char *out, std::int64_t position) const;

    const ListingSource &m_source;
    ExportForm m_form;
    std::int64_t m_count;
    std::int64_t m_written = 0;
    bool m_headerWritten;
    // Each symbol's character in UTF-8.
    std::vector<std::string> m_characters;
};
