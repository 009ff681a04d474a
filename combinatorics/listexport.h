#pragma once

#include "counting.h"
#include "generation.h"
#include "listing/chunkedlist.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

struct ExportSetup
{
    Kind kind = Kind::SimpleArrangements;
    // Colours are written as the letters A to F that stand for them, the
    // same in every language.
    ElementSet elements = ElementSet::Letters;
    int n = 3;
    // Not read for the permutations, whose class is n.
    int k = 2;
    ExportForm form = ExportForm::Text;
};

// The whole list of groupings of a kind, n and k as the bytes of a file,
// written piece by piece into buffers the caller owns, in the listing's
// order. Nothing is kept but the line being written, so the memory does not
// grow with the list (up to 10,077,696 groupings, 100 MB of text).
//
// The caller decides how much to produce at a time: a worker thread or a
// timer calls writeChunk() with a buffer of a megabyte or so, writes what it
// returns, reads the progress and may stop between two calls. A megabyte
// takes well under a millisecond to produce.
//
// Expects n and k within the bounds of UpdateClassLimit(). Not thread-safe:
// one thread at a time.
class ListExport : public ChunkedList
{
public:
    // writeChunk() needs room for the header and a line at least.
    static constexpr std::size_t MinimumBuffer = 64;
    static constexpr const char *CsvHeader = ExportCsvHeader;

    explicit ListExport(const ExportSetup &setup);

    // How many groupings the file holds, and its exact size in bytes.
    std::int64_t count() const override { return m_count; }
    std::int64_t totalBytes() const { return m_totalBytes; }
    std::int64_t fileBytes() const override { return m_totalBytes; }

    std::int64_t entriesWritten() const override { return m_written; }
    std::int64_t bytesWritten() const { return m_bytesWritten; }
    bool finished() const { return m_written == m_count && m_headerWritten; }

    // Fills the start of `buffer` with the next whole lines, as many as it
    // holds, and returns how many bytes they took: 0 once the list is
    // finished. Expects buffer.size() >= MinimumBuffer.
    std::size_t writeChunk(std::span<char> buffer) override;

    // The size of the file for a setup, without producing it.
    static std::int64_t fileSize(const ExportSetup &setup);

private:
    // The longest line (an eight-digit position, a comma, nine symbols and
    // the line end) fits, so that every line can be copied whole at a
    // fixed size and the length added afterwards.
    static constexpr std::size_t LineCapacity = 32;

    // The line to write next: the CSV position and its comma, the grouping
    // at groupingStart, the line end. The two bytes that change at every
    // line, the last symbol and the position's last digit, are kept apart
    // and written into each copy: changed in place, they would be read back
    // within a wider copy straight away, which stalls the processor.
    struct Line
    {
        std::array<char, LineCapacity> bytes {};
        std::size_t length = 0;
        std::size_t groupingStart = 0;
        char lastSymbol = 0;
        char lastDigit = 0;
    };

    void firstGrouping();
    void nextGrouping(Line &line);
    // The generator's next grouping.
    void takeGrouping(Line &line);
    static void nextPosition(Line &line);

    ExportSetup m_setup;
    int m_k;
    std::int64_t m_count;
    std::int64_t m_totalBytes;
    // The kinds with repetition take every sequence and step through them
    // in place, as an odometer; the others come from the generator.
    bool m_odometer;
    char m_firstSymbol;
    char m_lastSymbol;
    std::optional<ArrangementGenerator> m_generator;

    Line m_line;

    std::int64_t m_written = 0;
    std::int64_t m_bytesWritten = 0;
    bool m_headerWritten;
};
