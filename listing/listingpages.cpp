/*
 * Converts between list positions, counted from 1, and pages of pageSize entries, counted from 0,
 * and computes where the arrow keys move the mark. Every page is full except the last, so a
 * position's page and slot come from division and remainder by pageSize; the row width matters
 * only for up and down. pageOf and slotOf divide by the page size, so they need it to be positive.
 */
#include "listingpages.h"

#include <algorithm>

ListingPages::ListingPages(std::int64_t count, int pageSize, int entriesPerRow)
    : m_count(count)
    , m_pageSize(pageSize)
    , m_entriesPerRow(std::max(1, entriesPerRow))
{
}

std::int64_t ListingPages::pageCount() const
{
    // Rounded up: 25 entries in pages of 10 give 3 pages.
    return m_pageSize <= 0 ? 0 : (m_count + m_pageSize - 1) / m_pageSize;
}

std::int64_t ListingPages::pageOf(std::int64_t position) const
{
    return (position - 1) / m_pageSize;
}

std::int64_t ListingPages::firstOf(std::int64_t page) const
{
    return page * m_pageSize + 1;
}

std::int64_t ListingPages::lastOf(std::int64_t page) const
{
    return std::min(m_count, (page + 1) * m_pageSize);
}

int ListingPages::entriesOn(std::int64_t page) const
{
    return int(lastOf(page) - firstOf(page) + 1);
}

int ListingPages::slotOf(std::int64_t position) const
{
    return int((position - 1) % m_pageSize) + 1;
}

std::int64_t ListingPages::moved(std::int64_t position, MarkMove move) const
{
    switch (move) {
    case MarkMove::Left:
        return std::max<std::int64_t>(1, position - 1);
    case MarkMove::Right:
        return std::min(m_count, position + 1);
    case MarkMove::Up:
        return movedUp(position);
    case MarkMove::Down:
        return movedDown(position);
    }
    return position;
}

std::int64_t ListingPages::movedDown(std::int64_t position) const
{
    const std::int64_t page = pageOf(position);
    const int slot = slotOf(position);
    // A slot one row lower exists on this page, so the mark stays on the page.
    if (slot + m_entriesPerRow <= entriesOn(page))
        return position + m_entriesPerRow;
    // Otherwise the mark goes to the same column in the next page's first row, or to that page's
    // last entry when it is shorter.
    if (page + 1 < pageCount()) {
        const int column = (slot - 1) % m_entriesPerRow;
        return std::min(lastOf(page + 1), firstOf(page + 1) + column);
    }
    // A shorter row below: its last entry.
    const bool rowBelow = (slot - 1) / m_entriesPerRow < (entriesOn(page) - 1) / m_entriesPerRow;
    return rowBelow ? m_count : position;
}

std::int64_t ListingPages::movedUp(std::int64_t position) const
{
    const int slot = slotOf(position);
    if (slot > m_entriesPerRow)
        return position - m_entriesPerRow;
    const std::int64_t page = pageOf(position);
    if (page == 0)
        return position;
    // The previous page is full: the same column in its last row, or in the
    // row above where the last row stops short of it.
    const int column = slot - 1;
    // Example: with a page size of 10 and 4 entries a row, the last row starts at slot 9. Column 3
    // gives above = 12, which exceeds 10, so the mark goes to slot 8 in the row above.
    const int lastRowStart = (m_pageSize - 1) / m_entriesPerRow * m_entriesPerRow;
    int above = lastRowStart + column + 1;
    if (above > m_pageSize)
        above -= m_entriesPerRow;
    return firstOf(page - 1) + above - 1;
}

std::int64_t ListingPages::samePlaceOn(std::int64_t page, std::int64_t position) const
{
    // Example: slot 7 moved onto a last page holding 5 entries gives that page's fifth entry.
    return std::min(lastOf(page), firstOf(page) + slotOf(position) - 1);
}
