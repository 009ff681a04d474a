#include "listexport.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view Header = ListExport::CsvHeader;

int classOf(const ExportSetup &setup)
{
    return hasOwnClass(setup.kind) ? setup.k : setup.n;
}

std::int64_t countOf(const ExportSetup &setup)
{
    return ArrangementCount(setup.kind, setup.n, classOf(setup));
}

// How many digits the positions 1 to `count` take together.
std::int64_t positionDigits(std::int64_t count)
{
    std::int64_t digits = 0;
    std::int64_t width = 1;
    for (std::int64_t lowest = 1; lowest <= count; lowest *= 10, ++width)
        digits += width * (std::min(count, lowest * 10 - 1) - lowest + 1);
    return digits;
}

bool takesEverySequence(Kind kind)
{
    return kind == Kind::ArrangementsWithRepetition || kind == Kind::PermutationsWithRepetition;
}

} // namespace

ListExport::ListExport(const ExportSetup &setup)
    : m_setup(setup)
    , m_k(classOf(setup))
    , m_count(countOf(setup))
    , m_totalBytes(fileSize(setup))
    , m_odometer(takesEverySequence(setup.kind))
    , m_firstSymbol(ElementSymbol(setup.elements, 1))
    , m_lastSymbol(ElementSymbol(setup.elements, setup.n))
    , m_headerWritten(setup.form == ExportForm::Text)
{
    assert(setup.n >= MinElements && setup.n <= MaxElements);
    assert(m_k >= 1 && m_k <= MaxClass);
    if (setup.form == ExportForm::Csv) {
        m_line[0] = '1';
        m_line[1] = ',';
        m_groupingStart = 2;
    }
    m_lineLength = m_groupingStart + std::size_t(m_k) + 1;
    m_line[m_lineLength - 1] = '\n';
    if (!m_odometer)
        m_generator.emplace(GenerationSetup {setup.kind, setup.elements, setup.n, m_k});
    firstGrouping();
}

std::size_t ListExport::writeChunk(std::span<char> buffer)
{
    assert(buffer.size() >= MinimumBuffer);
    char *out = buffer.data();
    char *const end = out + buffer.size();
    if (!m_headerWritten) {
        std::memcpy(out, Header.data(), Header.size());
        out += Header.size();
        m_headerWritten = true;
    }
    const bool numbered = m_setup.form == ExportForm::Csv;
    while (m_written < m_count && std::size_t(end - out) >= LineCapacity) {
        // A copy of a fixed size compiles to a few wide moves; the bytes
        // past the line's end are overwritten by the next line.
        std::memcpy(out, m_line.data(), LineCapacity);
        out += m_lineLength;
        if (++m_written == m_count)
            break;
        nextGrouping();
        if (numbered)
            nextPosition();
    }
    const auto used = std::size_t(out - buffer.data());
    m_bytesWritten += std::int64_t(used);
    return used;
}

std::int64_t ListExport::fileSize(const ExportSetup &setup)
{
    const std::int64_t count = countOf(setup);
    const std::int64_t groupingLines = count * (classOf(setup) + 1);
    if (setup.form == ExportForm::Text)
        return groupingLines;
    const auto commas = count;
    return std::int64_t(Header.size()) + positionDigits(count) + commas + groupingLines;
}

void ListExport::firstGrouping()
{
    char *grouping = m_line.data() + m_groupingStart;
    if (m_odometer) {
        std::fill_n(grouping, m_k, m_firstSymbol);
        return;
    }
    const Grouping *first = m_generator->next();
    assert(first);
    std::memcpy(grouping, first->symbols.data(), std::size_t(m_k));
}

// Called only while a grouping is left, so some symbol of the odometer is
// below the last and the carry stops inside the grouping.
void ListExport::nextGrouping()
{
    char *grouping = m_line.data() + m_groupingStart;
    if (m_odometer) {
        char *symbol = grouping + m_k - 1;
        while (*symbol == m_lastSymbol)
            *symbol-- = m_firstSymbol;
        ++*symbol;
        return;
    }
    const Grouping *next = m_generator->next();
    assert(next);
    std::memcpy(grouping, next->symbols.data(), std::size_t(m_k));
}

// Counts the decimal position before the comma up by one, in place.
void ListExport::nextPosition()
{
    for (std::size_t digit = m_groupingStart - 1; digit-- > 0;) {
        if (m_line[digit] != '9') {
            ++m_line[digit];
            return;
        }
        m_line[digit] = '0';
    }
    // 99...9 has become 00...0: a new leading digit moves the rest right.
    std::memmove(m_line.data() + 1, m_line.data(), m_lineLength);
    m_line[0] = '1';
    ++m_groupingStart;
    ++m_lineLength;
}
