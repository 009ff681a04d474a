#pragma once

#include <cstdint>

// How an arrow key moves the marked entry.
enum class MarkMove { Left, Right, Up, Down };

// The whole list cut into pages of what one listing shows: every page but
// the last holds pageSize entries, laid out in rows of entriesPerRow, and
// page 0 is the listing itself. Positions run from 1 to the count, pages
// and slots as the listing numbers them: pages from 0, slots from 1.
class ListingPages
{
public:
    ListingPages() = default;
    ListingPages(std::int64_t count, int pageSize, int entriesPerRow);

    std::int64_t count() const { return m_count; }
    int pageSize() const { return m_pageSize; }
    // 0 when a page has no room for an entry.
    std::int64_t pageCount() const;

    std::int64_t pageOf(std::int64_t position) const;
    std::int64_t firstOf(std::int64_t page) const;
    std::int64_t lastOf(std::int64_t page) const;
    int entriesOn(std::int64_t page) const;
    int slotOf(std::int64_t position) const;

    // Where an arrow key takes the mark: along the list for left and right,
    // to the same column of the row above or below for up and down, over
    // to the next or previous page at the edges of one. Down from the last
    // full row goes to the last entry; at the ends of the list the mark
    // stays.
    std::int64_t moved(std::int64_t position, MarkMove move) const;

    // The entry in the same slot of another page, or its last entry when
    // that page is shorter.
    std::int64_t samePlaceOn(std::int64_t page, std::int64_t position) const;

private:
    std::int64_t movedDown(std::int64_t position) const;
    std::int64_t movedUp(std::int64_t position) const;

    std::int64_t m_count = 0;
    int m_pageSize = 0;
    int m_entriesPerRow = 1;
};
