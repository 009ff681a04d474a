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

    // How many places every entry has.
    virtual int entryLength() const = 0;
    // The symbols the place after `beginning` (its first places, fewer than
    // entryLength()) may hold, in the listing's order, each with how many
    // entries begin so; they add up to the entries that begin with
    // `beginning`. The tree is drawn from them without walking the list.
    virtual std::vector<Continuation> continuations(const SymbolString &beginning) const = 0;
    virtual TreeHeading treeHeading() const = 0;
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

    // Where a page stands in the list, its numbers written already:
    // "entries 191–380 of 10,077,696", or "entry 7 of 7" for a page of one.
    virtual QString rangeText(const QString &first, const QString &last, const QString &count) const;
};
