/*
 * Lays out and paints a counting tree as columns of labels, one row per node: the whole list sits
 * in column 0 and each level has a column after it. The same nodes are also worded for screen
 * readers and plain-text copies. The constructor runs layOut once, which measures the headings and
 * each node's label suffix in the look's font. It caches column lefts, label widths, suffixes and
 * the picture size, and painting, hit testing and texts reuse them, so a changed tree or look
 * needs a new drawing. Symbols and numbers are worded through a plain RankWording over the drawn
 * list's alphabet.
 */
#include "treedrawing.h"

#include "listingpicture.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace {

// Orders written out after a combination's path; more are counted.
constexpr std::int64_t ShownCompanions = 5;

const QColor BranchColour(150, 150, 150);
const QColor PageBranchColour(255, 255, 255);
const QColor HeadingColour(192, 192, 192);
const QColor BlockColour(0, 0, 128);
// What is not the point: the stubs of the symbols used, the orders of a
// combination other than its own.
constexpr qreal Faint = 0.35;

// Returns 1 for n of 0 or 1; factorial(4) is 24.
int factorial(int n)
{
    int product = 1;
    for (int i = 2; i <= n; ++i)
        product *= i;
    return product;
}

} // namespace

TreeDrawing::TreeDrawing(const CountingTree &tree, const TreeLook &look)
    : m_tree(tree)
    , m_look(look)
    , m_alphabet(tree.drawn().alphabet())
    , m_wording(m_alphabet, look.numbers, WordingFormat::Plain, look.shapedMarks)
{
    // layOut goes through heading() and labelSuffix(), which use m_wording, so it must run only
    // after every member is built.
    layOut();
}

// Wraps the symbol as a one-symbol entry so it reads the way the wording writes entries: a colour
// name for marks, otherwise the character.
QString TreeDrawing::symbolText(std::uint8_t symbol) const
{
    SymbolString one;
    one.symbols[0] = symbol;
    one.length = 1;
    return m_wording.entry(one);
}

// Symbols are joined by blanks even for letters, so a path reads place by place: "A C".
QString TreeDrawing::pathText(const SymbolString &path) const
{
    QStringList symbols;
    for (const std::uint8_t symbol : path.view())
        symbols.append(symbolText(symbol));
    return symbols.join(QLatin1Char(' '));
}

QString TreeDrawing::positionsText(std::int64_t first, std::int64_t last) const
{
    if (first == last)
        return tr("position %1").arg(m_wording.number(first));
    return tr("positions %1–%2").arg(m_wording.number(first), m_wording.number(last));
}

QString TreeDrawing::entriesText(std::int64_t count) const
{
    return m_tree.drawn().entriesText(m_wording.number(count), count);
}

QString TreeDrawing::companionsText(const TreeNode &leaf) const
{
    // Counts the other orders of the leaf's symbols. A path of 3 has 3! − 1 = 5, which are written
    // out; a path of 4 has 23, shown only as "+ 23 orders"; a path of 1 has none and gives an
    // empty text.
    const std::int64_t companions = factorial(leaf.path.length) - 1;
    if (companions > ShownCompanions || companions == 0)
        return companions == 0 ? QString() : tr("+ %1 orders").arg(m_wording.number(companions));
    SymbolString order = leaf.path;
    QStringList others;
    // next_permutation steps through the orders after the current one and returns false once they
    // wrap. Starting from a path in ascending order, that covers every other order.
    while (std::next_permutation(order.symbols.begin(), order.symbols.begin() + order.length))
        others.append(m_wording.entry(order));
    return others.join(QLatin1Char(' '));
}

QString TreeDrawing::labelSuffix(const TreeNode &node) const
{
    // The checks run in order. The root shows its leaf count, and a closed node shows " … " and
    // its hidden leaf count before any leaf test. A leaf shows only its companions, and only in
    // rising mode. An open inner node shows its leaf count unless the SameChoices heading is used.
    if (node.level() == 0)
        return m_wording.number(node.leaves);
    if (node.state == TreeNode::State::Closed)
        return QStringLiteral(" … ") + m_wording.number(node.leaves);
    if (node.isLeaf())
        return m_tree.risingPaths() && node.rising ? QStringLiteral("  ") + companionsText(node) : QString();
    if (m_tree.drawn().treeHeading() != TreeHeading::SameChoices)
        return QLatin1Char(' ') + m_wording.number(node.leaves);
    return {};
}

bool TreeDrawing::hasUsedUpStubs() const
{
    // True only when the look asks for stubs and some node has used-up symbols. It decides whether
    // the legend is drawn and whether column 0 needs extra width.
    return m_look.usedUpStubs && std::any_of(m_tree.nodes().begin(), m_tree.nodes().end(), [](const TreeNode &node) {
               return node.usedUp.length > 0;
           });
}

double TreeDrawing::stubsWidth(const TreeNode &node) const
{
    // Half a symbol of lead plus 1.2 symbols for each stub, matching how paintLabel steps: two
    // stubs take 2.9 symbol widths.
    return node.usedUp.length == 0 ? 0 : (0.5 + 1.2 * node.usedUp.length) * m_symbolWidth;
}

QStringList TreeDrawing::heading(int column) const
{
    const TreeLevel level = m_tree.levels().at(std::size_t(column));
    if (column == 0) {
        // Column 0 is headed by the drawn list's size. In rising mode a second line writes it as a
        // division by the depth's factorial, but the result shown is the source's count as given,
        // not computed here.
        QStringList lines {entriesText(m_tree.drawn().count())};
        if (m_tree.risingPaths()) {
            lines.append(tr("%1 ÷ %2! = %3")
                             .arg(m_wording.number(m_tree.drawn().count()), m_wording.number(m_tree.depth()),
                                  m_wording.number(m_tree.source().count())));
        }
        return lines;
    }
    switch (m_tree.drawn().treeHeading()) {
    case TreeHeading::SameChoices: {
        const QString running = m_wording.number(level.running);
        // Two lines: the level's choices, then its running count, with an arrow from column 2 on.
        return {tr("%n choice(s)", nullptr, level.choices),
                column == 1 ? running : QStringLiteral("→ ") + running};
    }
    case TreeHeading::NodeCounts:
        return {tr("place %1").arg(column)};
    case TreeHeading::LettersToPlace:
        if (m_alphabet.elements == ElementSet::Letters)
            return {tr("%n letter(s) to place", nullptr, level.placesLeft)};
        return {tr("%n symbol(s) to place", nullptr, level.placesLeft)};
    }
    // Reached only for a heading value outside the three cases, each of which returns.
    return {};
}

void TreeDrawing::layOut()
{
    const QFontMetricsF metrics(m_look.font);
    // A symbol cell is the advance of 'W'. The line height is 1.3 times the font's, rounded up,
    // and three lines are kept for headings, the third holding the stubs legend.
    m_symbolWidth = metrics.horizontalAdvance(QLatin1Char('W'));
    m_lineHeight = std::ceil(metrics.height() * 1.3);
    m_ascent = metrics.ascent();
    m_headingHeight = 3 * m_lineHeight;
    const double gap = 2.5 * m_symbolWidth;

    const int columns = m_tree.depth() + 1;
    std::vector<double> widths(std::size_t(columns), 0.0);
    for (int column = 0; column < columns; ++column) {
        for (const QString &line : heading(column))
            widths[std::size_t(column)] = std::max(widths[std::size_t(column)], metrics.horizontalAdvance(line));
    }
    // The stubs legend sits under column 0, so that column must fit a stub and its caption.
    if (hasUsedUpStubs())
        widths[0] = std::max(widths[0], m_symbolWidth * 1.5 + metrics.horizontalAdvance(tr("already used")));
    // This baseline centres the font's height in a line: half the spare height below the top, plus
    // the ascent.
    m_textTop = (m_lineHeight - metrics.height()) / 2 + m_ascent;
    m_labelWidth.clear();
    m_suffixes.clear();
    for (const TreeNode &node : m_tree.nodes()) {
        // The root has no symbol of its own, while every other label starts with one symbol cell.
        // m_suffixes and m_labelWidth are filled in node order and are indexed like nodes().
        double width = node.level() == 0 ? 0 : m_symbolWidth;
        m_suffixes.push_back(labelSuffix(node));
        width += metrics.horizontalAdvance(m_suffixes.back());
        if (m_look.usedUpStubs)
            width += stubsWidth(node);
        m_labelWidth.push_back(width);
        // A column is as wide as its widest heading line or label.
        double &column = widths[std::size_t(node.level())];
        column = std::max(column, width);
    }
    m_columnLeft.assign(std::size_t(columns), 0.0);
    // Columns start half a symbol in and are spaced by their width plus a gap of 2.5 symbols. The
    // last gap gives way to a one-symbol margin, and the height adds half a line under the last
    // row.
    double left = m_symbolWidth / 2;
    for (int column = 0; column < columns; ++column) {
        m_columnLeft[std::size_t(column)] = left;
        left += widths[std::size_t(column)] + gap;
    }
    m_size = QSize(int(std::ceil(left - gap + m_symbolWidth)),
                   int(std::ceil(m_headingHeight + m_tree.rowCount() * m_lineHeight + m_lineHeight / 2)));
}

QRectF TreeDrawing::nodeRect(int node) const
{
    const TreeNode &shown = m_tree.nodes().at(std::size_t(node));
    // At least one symbol wide, so a node with an empty label can still be hit and framed.
    return QRectF(m_columnLeft[std::size_t(shown.level())], m_headingHeight + shown.row * m_lineHeight,
                  std::max(m_labelWidth[std::size_t(node)], m_symbolWidth), m_lineHeight);
}

int TreeDrawing::nodeAt(QPointF point) const
{
    // Searches linearly in node order and returns -1 when the point is on no label.
    for (int node = 0; node < int(m_tree.nodes().size()); ++node) {
        if (nodeRect(node).contains(point))
            return node;
    }
    return -1;
}

// The rows from the top of a node's first leaf or closed node to the bottom
// of its last.
std::pair<double, double> TreeDrawing::blockRows(int node) const
{
    const std::vector<TreeNode> &nodes = m_tree.nodes();
    double top = nodes[std::size_t(node)].row;
    double bottom = top;
    const int level = nodes[std::size_t(node)].level();
    // The run of following nodes deeper than this one is taken as its subtree, which holds when
    // nodes are listed in pre-order. The scan stops at the first node at this level or above.
    for (std::size_t below = std::size_t(node) + 1; below < nodes.size() && nodes[below].level() > level; ++below) {
        top = std::min(top, nodes[below].row);
        bottom = std::max(bottom, nodes[below].row);
    }
    return {top, bottom};
}

void TreeDrawing::paintSymbol(QPainter &painter, std::uint8_t symbol, QPointF topLeft) const
{
    if (m_alphabet.marks()) {
        // Marks are drawn as shapes 0.8 of the ascent high, centred in the symbol cell, instead of
        // as text.
        const double size = m_ascent * 0.8;
        ListingPicture::paintMark(painter, char(m_alphabet.characters.at(symbol)),
                                  topLeft + QPointF((m_symbolWidth - size) / 2, (m_lineHeight - size) / 2), size,
                                  m_look.shapedMarks);
        return;
    }
    painter.drawText(QRectF(topLeft, QSizeF(m_symbolWidth, m_lineHeight)), Qt::AlignCenter,
                     QString::fromUcs4(&m_alphabet.characters.at(symbol), 1));
}

void TreeDrawing::paintLabel(QPainter &painter, int node, bool faint) const
{
    const TreeNode &shown = m_tree.nodes()[std::size_t(node)];
    const QRectF rect = nodeRect(node);
    painter.setOpacity(faint ? Faint : 1.0);
    painter.setPen(ListingPicture::EntryColour);
    double x = rect.left();
    if (shown.level() > 0) {
        // A node's own symbol is the path symbol one before its level, since the root is level 0.
        paintSymbol(painter, shown.path.symbols[std::size_t(shown.level() - 1)], rect.topLeft());
        x += m_symbolWidth;
    }
    const QString &suffix = m_suffixes[std::size_t(node)];
    if (!suffix.isEmpty()) {
        // A combination's other orders stay faint beside its own path.
        const bool companions = shown.isLeaf() && m_tree.risingPaths();
        // In rising mode a leaf's suffix lists its other orders, which stay faint even on a
        // full-strength label.
        painter.setOpacity(faint || companions ? Faint : 1.0);
        painter.setPen(shown.isLeaf() ? ListingPicture::EntryColour : HeadingColour);
        painter.drawText(QPointF(x, rect.top() + m_textTop), suffix);
        // Jumps past the suffix to where the stubs begin, at the label's end less their width, so
        // they line up with the space layOut reserved.
        x = rect.left() + m_labelWidth[std::size_t(node)] - (m_look.usedUpStubs ? stubsWidth(shown) : 0);
    }
    if (m_look.usedUpStubs && shown.usedUp.length > 0) {
        painter.setOpacity(Faint);
        // Uses the same 0.5 lead and 1.2 step as stubsWidth. Each used symbol is struck through by
        // a grey line at mid height.
        x += 0.5 * m_symbolWidth;
        for (const std::uint8_t symbol : shown.usedUp.view()) {
            painter.setPen(ListingPicture::EntryColour);
            paintSymbol(painter, symbol, QPointF(x, rect.top()));
            painter.setPen(QPen(HeadingColour, 1));
            const double middle = rect.top() + m_lineHeight / 2;
            painter.drawLine(QPointF(x, middle), QPointF(x + m_symbolWidth, middle));
            x += 1.2 * m_symbolWidth;
        }
    }
    // Opacity is painter state; it is reset so later drawing is not faint.
    painter.setOpacity(1.0);
}

void TreeDrawing::paintHeadings(QPainter &painter) const
{
    painter.setPen(HeadingColour);
    const QFontMetricsF metrics(m_look.font);
    for (int column = 0; column <= m_tree.depth(); ++column) {
        const QStringList lines = heading(column);
        for (int line = 0; line < lines.size(); ++line) {
            // Heading lines stack down from the top, one line apart, with baselines 2 pixels below
            // the ascent.
            painter.drawText(QPointF(m_columnLeft[std::size_t(column)], line * m_lineHeight + m_ascent + 2),
                             lines[line]);
        }
    }
    if (!hasUsedUpStubs())
        return;
    // The legend of the stubs, as they are drawn.
    const double top = 2 * m_lineHeight;
    painter.setOpacity(Faint);
    painter.setPen(ListingPicture::EntryColour);
    // The legend's sample is the first path symbol of the last node, drawn faint and struck
    // through like a real stub.
    paintSymbol(painter, m_tree.nodes().back().path.symbols[0], QPointF(m_columnLeft[0], top));
    painter.setPen(HeadingColour);
    painter.drawLine(QPointF(m_columnLeft[0], top + m_lineHeight / 2),
                     QPointF(m_columnLeft[0] + m_symbolWidth, top + m_lineHeight / 2));
    painter.setOpacity(1.0);
    painter.drawText(QPointF(m_columnLeft[0] + 1.5 * m_symbolWidth,
                             top + (m_lineHeight - metrics.height()) / 2 + m_ascent),
                     tr("already used"));
}

void TreeDrawing::paint(QPainter &painter, const TreeHighlight &highlight) const
{
    // save() and restore() keep the pen, brush, opacity, font and hints set here from reaching the
    // caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(m_look.font);
    const std::vector<TreeNode> &nodes = m_tree.nodes();
    // A block out of range, such as -1, paints no band. Otherwise the band runs from just left of
    // the node's column to the right edge across its subtree's rows, and is painted first so
    // everything else lies over it.
    if (highlight.block >= 0 && highlight.block < int(nodes.size())) {
        const auto [top, bottom] = blockRows(highlight.block);
        const double left = m_columnLeft[std::size_t(nodes[std::size_t(highlight.block)].level())];
        painter.fillRect(QRectF(left - m_symbolWidth / 4, m_headingHeight + top * m_lineHeight,
                                m_size.width() - left, (bottom - top + 1) * m_lineHeight),
                         BlockColour);
    }
    paintHeadings(painter);

    // Only what lies in sight: a large tree's page is far longer than the
    // view.
    const QRectF sight = painter.hasClipping() ? painter.clipBoundingRect() : QRectF(QPointF(0, 0), m_size);
    // The branches under the labels, those to the page's entries brighter.
    for (int node = 1; node < int(nodes.size()); ++node) {
        // Node 0, the root, has no parent branch, which is why the loop starts from 1.
        const TreeNode &branch = nodes[std::size_t(node)];
        const QRectF from = nodeRect(branch.parent);
        const QRectF to = nodeRect(node);
        // A branch is drawn only if its bounding box, padded by a pixel, meets the area in sight.
        if (!sight.intersects(QRectF(from.topRight(), to.bottomLeft()).normalized().adjusted(-1, -1, 1, 1)))
            continue;
        const bool dimmed = m_tree.risingPaths() && !branch.rising;
        painter.setOpacity(dimmed ? Faint : 1.0);
        // Branches to the page's entries are thicker, and they turn bright only when not dimmed.
        painter.setPen(QPen(branch.onPage && !dimmed ? PageBranchColour : BranchColour, branch.onPage ? 1.5 : 1));
        // From the end of the parent's label, past its count and stubs.
        const double startX = from.right();
        painter.drawLine(QPointF(startX + 2, from.center().y()), QPointF(to.left() - 2, to.center().y()));
    }
    painter.setOpacity(1.0);
    for (int node = 0; node < int(nodes.size()); ++node) {
        if (sight.intersects(nodeRect(node)))
            paintLabel(painter, node, m_tree.risingPaths() && !nodes[std::size_t(node)].rising);
    }

    // Frames a node by index and ignores any index out of range. The root's frame surrounds its
    // whole label; any other node's frame surrounds only its symbol cell.
    const auto frame = [&](int node, const QColor &colour) {
        if (node < 0 || node >= int(nodes.size()))
            return;
        painter.setPen(QPen(colour, 1));
        painter.setBrush(Qt::NoBrush);
        const QRectF rect = nodeRect(node);
        painter.drawRect(QRectF(rect.left() - 1, rect.top() + 1, nodes[std::size_t(node)].level() == 0
                                                                      ? rect.width() + 2
                                                                      : m_symbolWidth + 2,
                                rect.height() - 2));
    };
    // marked is a list position, 0 or less for none. It is framed only when it maps to a leaf.
    if (highlight.marked > 0) {
        const int leaf = m_tree.nodeOf(highlight.marked);
        if (leaf >= 0 && nodes[std::size_t(leaf)].isLeaf())
            frame(leaf, ListingPicture::EntryColour);
    }
    // The current node's white frame is drawn last, so it covers a marked frame on the same node.
    frame(highlight.current, Qt::white);
    painter.restore();
}

QString TreeDrawing::nodeText(int node) const
{
    const TreeNode &shown = m_tree.nodes().at(std::size_t(node));
    QStringList parts;
    if (shown.level() == 0) {
        parts.append(tr("the whole list"));
    } else {
        const QString symbol = symbolText(shown.path.symbols[std::size_t(shown.level() - 1)]);
        parts.append(tr("level %1 of %2, %3").arg(shown.level()).arg(m_tree.depth()).arg(symbol));
        parts.append(tr("path %1").arg(pathText(shown.path)));
    }
    if (!shown.isLeaf())
        parts.append(tr("%n choice(s)", nullptr, shown.choices));
    // In rising mode the positions are the source's range for the node, not the node's own first
    // and last.
    const auto [first, last] = m_tree.risingPaths() ? m_tree.sourceRange(node)
                                                    : std::pair(shown.first, shown.last());
    // A rising leaf gets only its positions, with no entry count. An empty range (first after
    // last) adds no part at all.
    if (first <= last && !(m_tree.risingPaths() && shown.isLeaf()))
        parts.append(entriesText(last - first + 1) + QStringLiteral(", ") + positionsText(first, last));
    else if (first <= last)
        parts.append(positionsText(first, last));
    // "; " between the parts.
    return parts.join(tr("; "));
}

QString TreeDrawing::usedUpText(int node) const
{
    const TreeNode &shown = m_tree.nodes().at(std::size_t(node));
    // Empty when stubs are off or the node used nothing, so no description is read.
    if (!m_look.usedUpStubs || shown.usedUp.length == 0)
        return {};
    return tr("already used: %1").arg(pathText(shown.usedUp));
}

QString TreeDrawing::blockText(int node) const
{
    const TreeNode &shown = m_tree.nodes().at(std::size_t(node));
    const auto [first, last] = m_tree.sourceRange(node);
    SymbolString written = shown.path;
    // A rising leaf is written in rising order. The length is stretched to the source's entry
    // length and every place from the node's level on becomes open: path B D in entries of 3 gives
    // "B D _".
    if (m_tree.risingPaths() && shown.isLeaf())
        written = RisingOrder(written);
    written.length = std::uint8_t(m_tree.source().entryLength());
    std::fill(written.symbols.begin() + shown.level(), written.symbols.begin() + written.length, OpenPlace);
    // An empty range gives the pattern alone, with no positions.
    if (first > last)
        return m_wording.partial(written);
    return tr("%1: %2").arg(m_wording.partial(written), positionsText(first, last));
}

QString TreeDrawing::indentedText() const
{
    QStringList lines;
    for (int node = 0; node < int(m_tree.nodes().size()); ++node) {
        const TreeNode &shown = m_tree.nodes()[std::size_t(node)];
        // Each level indents by two spaces. The root's line holds only the list's size, and the
        // text ends with a line break.
        const QString indent(2 * shown.level(), QLatin1Char(' '));
        if (shown.level() == 0) {
            lines.append(entriesText(shown.leaves));
            continue;
        }
        QString label = symbolText(shown.path.symbols[std::size_t(shown.level() - 1)]) + labelSuffix(shown);
        const auto [first, last] = m_tree.sourceRange(node);
        if (first <= last)
            label = tr("%1: %2").arg(label, positionsText(first, last));
        lines.append(indent + label);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
