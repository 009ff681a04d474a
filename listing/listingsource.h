#pragma once

#include "chunkedlist.h"
#include "listingsymbols.h"
#include "rankwording.h"
#include "typedposition.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// What Go to makes of a typed entry: its position, or the rule the text
// breaks, worded for the reader.
struct TypedEntry
{
    std::int64_t position = 0;
    QString fault;

    bool ok() const { return fault.isEmpty(); }
};

// One branch of the counting tree: the symbol a place after a beginning
// holds, and how many entries of the list begin so.
struct Continuation
{
    std::uint8_t symbol = 0;
    std::int64_t entries = 0;

    bool operator==(const Continuation &) const = default;
};

// What the counting tree writes over its columns.
enum class TreeHeading {
    // Every node of a level has as many branches: the choices and the
    // running count, 6 → 30 → 120.
    SameChoices,
    // The branches depend on the path: each node's own count.
    NodeCounts,
    // The letters of a word still to place.
    LettersToPlace,
};

// The number a text's plural is chosen by: a count beyond an int's range
// takes the plural of any large number.
inline int PluralOf(std::int64_t count)
{
    return count > 1000 ? 1000 : int(count);
}

// A block of a regrouped list: entries that belong together stand in a
// row, and a view bands every other block.
struct EntryBlock
{
    // From 1 to the list's block count.
    std::int64_t number = 0;
    // The block's first position and how many entries it holds.
    std::int64_t first = 0;
    std::int64_t size = 0;
};

// The words Go to asks with.
struct GoToWords
{
    // "Position or grouping:"
    QString prompt;
    // "Grouping, in the letters A to D"
    QString entryChoice;
    // "Type a position or a grouping."
    QString nothingTyped;
};

// A whole list as the listing machinery takes it: the pages of ListingBrowser,
// the drawing of ListingPicture and the questions of GoToDialog serve any
// list that says how many entries it has, which entry stands at a position
// and why, and which position a typed entry has. The six kinds of the
// combinatorics window are one such list (GroupingSource), the arrangements
// of a word another (AnagramSource).
class ListingSource
{
public:
    virtual ~ListingSource() = default;

    virtual std::int64_t count() const = 0;
    virtual const ListingAlphabet &alphabet() const = 0;
    // The entry at a position, 1 to count().
    virtual SymbolString entry(std::int64_t position) const = 0;
    virtual PlaceReasons reasons(std::int64_t position) const = 0;

    // How many places every entry has, the depth of the list's counting
    // tree; 0 for a list whose order is not a tree's, a regrouped view,
    // which has none.
    virtual int entryLength() const { return 0; }
    bool hasCountingTree() const { return entryLength() > 0; }
    // The symbols the place after `beginning` (its first places, fewer than
    // entryLength()) may hold, in the listing's order, each with how many
    // entries begin so; they add up to the entries that begin with
    // `beginning`. The tree is drawn from them without walking the list.
    virtual std::vector<Continuation> continuations(const SymbolString &) const { return {}; }
    virtual TreeHeading treeHeading() const { return TreeHeading::SameChoices; }
    // The list that tells apart what this one takes as the same: the simple
    // arrangements of n and k for the simple combinations, each combination
    // standing for k! of them. Null for the other lists.
    virtual std::shared_ptr<const ListingSource> orderedList() const { return nullptr; }
    // "12 groupings", the number written already; `count` chooses the
    // plural.
    virtual QString entriesText(const QString &number, std::int64_t count) const;
    // What there is to say of the entry after its place; most lists have
    // nothing more.
    virtual QStringList moreAbout(std::int64_t, const RankWording &) const { return {}; }

    virtual GoToWords goToWords() const = 0;
    // Whether a typed text can only be a position, or only an entry.
    virtual std::optional<GoToMode> impliedGoToMode(std::u32string_view typed) const = 0;
    // The position of an entry typed in upper case.
    virtual TypedEntry readEntry(std::u32string_view typed) const = 0;

    // The whole list as the bytes of a file, for the export; by default
    // entry by entry (SourceExport), which needs this source to outlive it.
    virtual std::unique_ptr<ChunkedList> exportList(ExportForm form) const;
    // The name the export offers for the file, without its extension.
    virtual QString exportName() const;

    // The blocks of a list regrouped to show why its formula divides; a
    // plain list has none.
    virtual std::int64_t blockCount() const { return 0; }
    // The block that holds a position, for a list with blocks.
    virtual EntryBlock blockOf(std::int64_t) const { return {}; }
    // What a block holds, after its number: "24 orders of A B C F".
    virtual QString blockText(std::int64_t, const RankWording &) const { return {}; }
    // Whether the entry at a position stands on a band: those of the even
    // blocks, so that every block shows apart from the next.
    bool onBand(std::int64_t position) const { return blockCount() > 0 && blockOf(position).number % 2 == 0; }
    // The whole block as screen readers hear it: "block 3 of 15: 24 orders
    // of A B C F"; empty for a list without blocks.
    QString blockCaption(std::int64_t position, const RankWording &wording) const;
    // What the status panel says when a listing of a regrouped list stops
    // before its end, for a list whose entries the window's own words do
    // not name; empty otherwise.
    virtual QString shownText(int) const { return {}; }
    // What a regrouped list shows in numbers, for the status bar: "15 sets of
    // 4 elements, 24 orders each"; empty for a plain list.
    virtual QString viewSummary(const RankWording &) const { return {}; }

    // Where a page stands in the list, its numbers written already:
    // "entries 191–380 of 10,077,696", or "entry 7 of 7" for a page of one.
    virtual QString rangeText(const QString &first, const QString &last, const QString &count) const;
};
