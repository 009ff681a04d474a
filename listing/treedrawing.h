#pragma once

#include "countingtree.h"
#include "rankwording.h"

#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <vector>

class QPainter;

// How the counting tree is drawn: in the listing's font and symbols, with
// or without the stubs of the symbols already used.
struct TreeLook
{
    QFont font;
    QLocale numbers;
    bool shapedMarks = false;
    bool usedUpStubs = true;
};

// What the tree shows picked out: the keyboard's node, the block of a node
// clicked and the entry marked in the listing (0 for none).
struct TreeHighlight
{
    int current = -1;
    int block = -1;
    std::int64_t marked = 0;
};

// The counting tree laid out and worded: the root on the left, a column
// for each place with its heading over it, a row for each leaf and each
// closed node, the branches from each node's label to its branches'. Laid
// out at 100 %, in pixels from the top-left corner; the same drawing
// serves the screen, a saved picture and the printer, and the same words
// serve screen readers and the clipboard.
class TreeDrawing
{
    Q_DECLARE_TR_FUNCTIONS(TreeDrawing)

public:
    TreeDrawing(const CountingTree &tree, const TreeLook &look);

    QSize size() const { return m_size; }
    // A node's label: its symbol and what is written after it.
    QRectF nodeRect(int node) const;
    // The node whose label holds the point; -1 for none.
    int nodeAt(QPointF point) const;

    void paint(QPainter &painter, const TreeHighlight &highlight) const;

    // What a screen reader says of a node: "level 2 of 3, C; path A C; 4
    // choices; 12 groupings, positions 13–24".
    QString nodeText(int node) const;
    // The stubs of a node, for a screen reader: "already used: A C".
    QString usedUpText(int node) const;
    // The block a node covers: "B _ _: positions 61–120".
    QString blockText(int node) const;
    // The tree as the clipboard takes it, a node a line, each level
    // indented by two blanks more than the one before.
    QString indentedText() const;
    // The two lines over a column; column 0 is the root's.
    QStringList heading(int column) const;

private:
    QString symbolText(std::uint8_t symbol) const;
    QString pathText(const SymbolString &path) const;
    QString positionsText(std::int64_t first, std::int64_t last) const;
    QString entriesText(std::int64_t count) const;
    // What follows the symbol in a node's label: a closed node's count
    // after "…", a node's count where its level has none of its own, a
    // combination's other orders.
    QString labelSuffix(const TreeNode &node) const;
    QString companionsText(const TreeNode &leaf) const;
    bool hasUsedUpStubs() const;
    // The room the stubs take after a node's label, or 0.
    double stubsWidth(const TreeNode &node) const;
    void layOut();
    void paintSymbol(QPainter &painter, std::uint8_t symbol, QPointF topLeft) const;
    void paintLabel(QPainter &painter, int node, bool faint) const;
    void paintHeadings(QPainter &painter) const;
    std::pair<double, double> blockRows(int node) const;

    const CountingTree &m_tree;
    TreeLook m_look;
    ListingAlphabet m_alphabet;
    RankWording m_wording;
    // Measures in the tree's font.
    double m_symbolWidth = 0;
    double m_lineHeight = 0;
    double m_headingHeight = 0;
    double m_ascent = 0;
    std::vector<double> m_columnLeft;
    std::vector<double> m_labelWidth;
    // What follows each node's symbol, worked out once.
    std::vector<QString> m_suffixes;
    double m_textTop = 0;
    QSize m_size;
};
