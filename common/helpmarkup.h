#pragma once

#include <QString>
#include <QStringView>

// A help page as the viewer may show it.
struct BoundedHtml
{
    QString html;
    // Elements nested beyond the limits were left out; their text stays.
    bool flattened = false;
    // The page was longer than HelpMarkup::MaxLength and is cut there.
    bool shortened = false;
    // Pictures past HelpMarkup::MaxPictures were left out.
    bool picturesLeftOut = false;
};

// Rewrites a help page before Qt's rich-text engine reads it, so that no
// page can freeze the viewer: that engine lays out a table inside a table
// in a time that doubles with each level, reads nested elements in a time
// that grows with the square of their depth, and overflows the stack a few
// thousand levels down.
//
// The engine also lays out what lies in a table once more for each table
// around it. What a page costs to lay out is counted so (each character
// once for every time it is laid out); past MaxLayoutCost the tables still
// open are closed and no table opens again.
//
// The page is read as that engine reads it (every "<" opens a tag,
// attribute values in double, single or no quotes, comments dropped) and
// written again with every tag in one plain form and every element closed
// where the engine would close it, so that the nesting the engine builds is
// exactly the nesting counted here. An element that would lie deeper than
// MaxDepth, or a table or list inside MaxNesting others, is left out with
// its tags; its text stays where it is.
//
// Each picture costs the engine a conversion of its pixels whenever it is
// drawn, however often the same file is named: past MaxPictures the
// pictures of a page are left out.
class HelpMarkup
{
public:
    static constexpr int MaxDepth = 32;
    static constexpr int MaxNesting = 8;
    static constexpr qsizetype MaxLength = 128 * 1024;
    static constexpr qint64 MaxLayoutCost = 2 * MaxLength;
    static constexpr int MaxPictures = 32;

    static BoundedHtml bounded(QStringView html);
};
