#include "listexport.h"

#include "kinds.h"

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

bool takesEverySequence(Kind kind)
{
    return TraitsOf(kind).ordered && TraitsOf(kind).repeats;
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
        m_line.lastDigit = '1';
        m_line.bytes[1] = ',';
        m_line.groupingStart = 2;
    }
    m_line.length = m_line.groupingStart + std::size_t(m_k) + 1;
    m_line.bytes[m_line.length - 1] = '\n';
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
    // The line and the count in locals: the stores into the buffer could
    // reach any member, and would have them read again for every line.
    Line line = m_line;
    std::int64_t written = m_written;
    while (written < m_count && std::size_t(end - out) >= LineCapacity) {
        // A copy of a fixed size compiles to a few wide moves; the bytes
        // past the line's end are overwritten by the next line.
        std::memcpy(out, line.bytes.data(), LineCapacity);
        out[line.length - 2] = line.lastSymbol;
        if (numbered)
            out[line.groupingStart - 2] = line.lastDigit;
        out += line.length;
        if (++written == m_count)
            break;
        nextGrouping(line);
        if (numbered)
            nextPosition(line);
    }
    m_line = line;
    m_written = written;
    const auto used = std::size_t(out - buffer.data());
    m_bytesWritten += std::int64_t(used);
    return used;
}

std::int64_t ListExport::fileSize(const ExportSetup &setup)
{
    return ListFileSize(countOf(setup), classOf(setup), setup.form);
}

void ListExport::firstGrouping()
{
    if (m_odometer) {
        std::fill_n(m_line.bytes.data() + m_line.groupingStart, m_k, m_firstSymbol);
        m_line.lastSymbol = m_firstSymbol;
        return;
    }
    takeGrouping(m_line);
}

// Called only while a grouping is left, so some symbol of the odometer is
// below the last and the carry stops inside the grouping.
void ListExport::nextGrouping(Line &line)
{
    if (!m_odometer)
        return takeGrouping(line);
    if (line.lastSymbol != m_lastSymbol) {
        ++line.lastSymbol;
        return;
    }
    line.lastSymbol = m_firstSymbol;
    // The carry goes on from the place left of the last one.
    char *symbol = line.bytes.data() + line.length - 3;
    while (*symbol == m_lastSymbol)
        *symbol-- = m_firstSymbol;
    ++*symbol;
}

void ListExport::takeGrouping(Line &line)
{
    const Grouping *grouping = m_generator->next();
    assert(grouping);
    std::memcpy(line.bytes.data() + line.groupingStart, grouping->symbols.data(), std::size_t(m_k));
    line.lastSymbol = grouping->symbols[std::size_t(m_k) - 1];
}

// Counts the decimal position before the comma up by one.
void ListExport::nextPosition(Line &line)
{
    if (line.lastDigit != '9') {
        ++line.lastDigit;
        return;
    }
    line.lastDigit = '0';
    for (std::size_t digit = line.groupingStart - 2; digit-- > 0;) {
        if (line.bytes[digit] != '9') {
            ++line.bytes[digit];
            return;
        }
        line.bytes[digit] = '0';
    }
    // 99...9 has become 00...0: a new leading digit moves the rest right.
    std::memmove(line.bytes.data() + 1, line.bytes.data(), line.length);
    line.bytes[0] = '1';
    ++line.groupingStart;
    ++line.length;
}
