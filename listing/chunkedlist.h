#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The two forms of an exported list. Lines end in "\n" alone, whatever the
// platform, so that the same list gives the same bytes everywhere.
enum class ExportForm {
    // One grouping a line, nothing else: "AB\nAC\n...".
    Text,
    // A header line "position,grouping", then the position (1 to the count,
    // as Go to numbers the groupings) and the grouping: "1,AB\n2,AC\n...".
    // No field needs quotes: positions are digits, groupings letters or
    // the digits 1 to 6.
    Csv,
};

// The first line of a CSV file.
constexpr const char *ExportCsvHeader = "position,grouping\n";

// The size of a file of `count` entries of `entryBytes` each, in `form`.
std::int64_t ListFileSize(std::int64_t count, std::int64_t entryBytes, ExportForm form);

// A whole list written as the bytes of a file, piece by piece into buffers
// the caller owns: a file writer drives any list the same way, whether it
// comes from the fast path below or from entries one at a time.
class ChunkedList
{
public:
    virtual ~ChunkedList() = default;

    // How many entries, a line each, the file holds.
    virtual std::int64_t count() const = 0;
    // The exact size of the file, known before it is written.
    virtual std::int64_t fileBytes() const = 0;
    virtual std::int64_t entriesWritten() const = 0;
    // Fills the start of `buffer` with the next whole lines and returns how
    // many bytes they took: 0 once the list is finished. Expects a buffer
    // of a kilobyte at least.
    virtual std::size_t writeChunk(std::span<char> buffer) = 0;
};
