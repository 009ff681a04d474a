/*
 * Lays out a tree of a listing's entries as a flat vector of nodes in listing order. Each level
 * places one more symbol, each leaf is a whole entry, and each node has a display row. build()
 * rebuilds the tree from scratch whenever the page changes or a path is opened or closed by hand.
 * visit() walks the drawn source's continuations depth first, so each node knows the position of
 * its first entry and how many leaves lie below it. In rising-paths mode the tree draws the
 * source's ordered list and opens only paths whose symbols strictly rise.
 */
#include "countingtree.h"

#include <algorithm>

namespace {

SymbolString extended(const SymbolString &path, std::uint8_t symbol)
{
    SymbolString longer = path;
    longer.symbols[path.length] = symbol;
    ++longer.length;
    return longer;
}

bool rises(const SymbolString &path)
{
    const auto symbols = path.view();
    // A path rises strictly: any neighbouring pair whose first symbol is greater than or equal to
    // the second fails it. So 1 3 4 rises and 1 3 3 does not; the empty path and a single symbol
    // both rise.
    return std::adjacent_find(symbols.begin(), symbols.end(), std::greater_equal<>()) == symbols.end();
}

bool contains(std::span<const std::uint8_t> symbols, std::uint8_t symbol)
{
    return std::find(symbols.begin(), symbols.end(), symbol) != symbols.end();
}

// The symbols of the path that no branch takes: an element placed already
// where nothing repeats, a letter of a word all placed.
SymbolString usedUp(const SymbolString &path, const std::vector<Continuation> &branches)
{
    SymbolString used;
    // Each used-up symbol is kept once, in the order it is first met along the path. For example,
    // the path 2 1 over the elements 1 to 3 without repetition offers only 3, so 2 and 1 are used
    // up.
    for (const std::uint8_t symbol : path.view()) {
        const bool offered = std::any_of(branches.begin(), branches.end(),
                                         [symbol](const Continuation &branch) { return branch.symbol == symbol; });
        if (!offered && !contains(used.view(), symbol))
            used.symbols[used.length++] = symbol;
    }
    return used;
}

} // namespace

TreeBranch BranchOf(const ListingSource &source, const SymbolString &beginning)
{
    // Starts at position 1 with the whole list. For each symbol of the beginning, it adds the
    // entries of the earlier branches at that level to first. For example, if the root offers A
    // with 3 entries and B with 2, the beginning B gives first 4 and entries 2.
    TreeBranch branch {1, source.count()};
    SymbolString path;
    for (const std::uint8_t symbol : beginning.view()) {
        const std::vector<Continuation> branches = source.continuations(path);
        branch.entries = 0;
        for (const Continuation &next : branches) {
            if (next.symbol == symbol) {
                branch.entries = next.entries;
                break;
            }
            branch.first += next.entries;
        }
        if (branch.entries == 0)
            return {branch.first, 0};
        path = extended(path, symbol);
    }
    return branch;
}

SymbolString RisingOrder(const SymbolString &entry)
{
    SymbolString sorted = entry;
    // Only the used part of the symbols array is sorted.
    std::sort(sorted.symbols.begin(), sorted.symbols.begin() + sorted.length);
    return sorted;
}

bool CountingTree::PathOrder::operator()(const SymbolString &a, const SymbolString &b) const
{
    return std::lexicographical_compare(a.symbols.begin(), a.symbols.begin() + a.length, b.symbols.begin(),
                                        b.symbols.begin() + b.length);
}

CountingTree::CountingTree(std::shared_ptr<const ListingSource> source, bool risingPaths)
    : m_source(std::move(source))
    , m_risingPaths(risingPaths && m_source->orderedList())
{
    // The tree draws the ordered list only when rising paths were asked for and the source has
    // one; otherwise it draws the source itself.
    m_drawn = m_risingPaths ? m_source->orderedList() : m_source;
    build();
}

void CountingTree::setPage(std::int64_t first, std::int64_t last)
{
    m_pageFirst = first;
    m_pageLast = last;
    // The page's paths open again where they had been closed by hand.
    std::erase_if(m_closedByHand, [this](const SymbolString &path) {
        const TreeBranch branch = BranchOf(*m_drawn, path);
        return branch.first <= m_pageLast && branch.first + branch.entries > m_pageFirst;
    });
    build();
}

void CountingTree::setOpen(const SymbolString &path, bool open)
{
    // Leaves cannot be opened or closed.
    if (path.length >= depth())
        return;
    if (open) {
        // Each path is kept in at most one of the two sets.
        m_closedByHand.erase(path);
        m_openedByHand.insert(path);
    } else {
        m_openedByHand.erase(path);
        m_closedByHand.insert(path);
    }
    build();
}

void CountingTree::build()
{
    m_nodes.clear();
    m_rows = 0;
    // The root is the empty path, starting at position 1, covering every entry and having no
    // parent (-1).
    visit({}, 1, m_drawn->count(), -1);
}

// In the ordered tree the page's entries are combinations, which its
// rising paths stand for; in the tree of the list itself they are a range
// of leaves.
bool CountingTree::isOpen(const SymbolString &path, std::int64_t first, std::int64_t leaves, bool rising) const
{
    // The checks run in this order: a hand close beats everything, then the whole tree or a hand
    // open, then the rising test or the page.
    if (m_closedByHand.contains(path))
        return false;
    if (whole() || m_openedByHand.contains(path))
        return true;
    if (m_risingPaths)
        return rising;
    // The node's range, first to first + leaves − 1, must meet the page's range.
    return first <= m_pageLast && first + leaves > m_pageFirst;
}

void CountingTree::visit(const SymbolString &path, std::int64_t first, std::int64_t leaves, int parent)
{
    // The index is taken before the push, so it is this node's slot, and its branches land after
    // it.
    const int index = int(m_nodes.size());
    TreeNode node;
    node.path = path;
    node.parent = parent;
    node.first = first;
    node.leaves = leaves;
    node.rising = rises(path);
    if (m_risingPaths)
        node.onPage = node.rising;
    else
        node.onPage = first <= m_pageLast && first + leaves > m_pageFirst;

    if (path.length == depth()) {
        node.state = TreeNode::State::Leaf;
        // Leaves and closed nodes each take the next row, in visit order.
        node.row = m_rows++;
        m_nodes.push_back(node);
        return;
    }
    const std::vector<Continuation> branches = m_drawn->continuations(path);
    node.choices = int(branches.size());
    node.usedUp = usedUp(path, branches);
    if (!isOpen(path, first, leaves, node.rising)) {
        node.state = TreeNode::State::Closed;
        node.row = m_rows++;
        m_nodes.push_back(node);
        return;
    }
    node.state = TreeNode::State::Open;
    // The open node is pushed before its branches so that it keeps slot index. Its row is written
    // back at the end, because the row depends on its children's rows.
    m_nodes.push_back(node);
    int firstChild = -1;
    int lastChild = -1;
    std::int64_t childFirst = first;
    for (const Continuation &branch : branches) {
        lastChild = int(m_nodes.size());
        if (firstChild < 0)
            firstChild = lastChild;
        visit(extended(path, branch.symbol), childFirst, branch.entries, index);
        // Each child starts where the entries of its earlier siblings end.
        childFirst += branch.entries;
    }
    // An open node sits midway between its first and last child's rows; for example, children on
    // rows 4 and 8 put it on row 6. An open node with no branches takes a row of its own.
    m_nodes[std::size_t(index)].row =
        firstChild < 0 ? m_rows++ : (m_nodes[std::size_t(firstChild)].row + m_nodes[std::size_t(lastChild)].row) / 2;
}

// The nodes are in the listing's order, a parent before its branches: the
// path is followed down from the root, branch by branch.
int CountingTree::find(const SymbolString &path) const
{
    // A negative node, such as a symbol with no node beneath a closed parent, ends the search and
    // is returned.
    int node = m_nodes.empty() ? -1 : 0;
    for (std::size_t place = 0; node >= 0 && place < path.length; ++place) {
        node = branchTowards(node, [&](const TreeNode &branch) {
            return branch.path.symbols[place] == path.symbols[place];
        });
    }
    return node;
}

int CountingTree::nodeOf(std::int64_t position) const
{
    // In rising mode, positions count the source's entries, not the drawn list's, so the node is
    // found by the entry's symbols.
    if (m_risingPaths)
        return find(m_source->entry(position));
    int node = m_nodes.empty() ? -1 : 0;
    // The search descends while the node is open, into the branch whose last position reaches
    // position. It stops at the leaf or closed node that covers that position.
    while (node >= 0 && m_nodes[std::size_t(node)].state == TreeNode::State::Open)
        node = branchTowards(node, [&](const TreeNode &branch) { return branch.last() >= position; });
    return node;
}

int CountingTree::moved(int node, TreeMove move) const
{
    // An out-of-range node moves to the root, or to -1 when the tree is empty.
    if (node < 0 || node >= int(m_nodes.size()))
        return m_nodes.empty() ? -1 : 0;
    const TreeNode &from = m_nodes[std::size_t(node)];
    switch (move) {
    case TreeMove::Parent:
        return from.parent >= 0 ? from.parent : node;
    case TreeMove::FirstChild:
        // An open node's first child follows it directly in the vector.
        return from.state == TreeNode::State::Open ? node + 1 : node;
    case TreeMove::NextSibling:
        // The next node at the same level with the same parent; the nodes
        // between are the branches of this one.
        for (int next = node + 1; next < int(m_nodes.size()); ++next) {
            const TreeNode &candidate = m_nodes[std::size_t(next)];
            if (candidate.level() < from.level())
                break;
            if (candidate.level() == from.level())
                return candidate.parent == from.parent ? next : node;
        }
        return node;
    case TreeMove::PreviousSibling:
        // The scan goes back no further than the parent, because all the parent's branches lie
        // after it.
        for (int previous = node - 1; previous > from.parent; --previous) {
            if (m_nodes[std::size_t(previous)].parent == from.parent)
                return previous;
        }
        return node;
    case TreeMove::First:
        return 0;
    case TreeMove::Last:
        return int(m_nodes.size()) - 1;
    }
    return node;
}

std::pair<std::int64_t, std::int64_t> CountingTree::sourceRange(int node) const
{
    const TreeNode &shown = m_nodes[std::size_t(node)];
    if (!m_risingPaths)
        return {shown.first, shown.last()};
    if (shown.isLeaf()) {
        // A leaf of the ordered tree arranges its combination's symbols. Sorting them gives the
        // combination's path in the source, and the range of that path is returned.
        const TreeBranch combination = BranchOf(*m_source, RisingOrder(shown.path));
        return {combination.first, combination.first + combination.entries - 1};
    }
    if (!shown.rising)
        return {1, 0};
    const TreeBranch beginning = BranchOf(*m_source, shown.path);
    return {beginning.first, beginning.first + beginning.entries - 1};
}

// Each level's branches counted along the first path, which stands for
// every path when they all branch alike.
std::vector<TreeLevel> CountingTree::levels() const
{
    std::vector<TreeLevel> levels;
    // Only when every path branches alike does the first path speak for its whole level. Otherwise
    // the columns after the root carry only the places left.
    const bool alike = m_drawn->treeHeading() == TreeHeading::SameChoices;
    levels.push_back({0, 1, depth()});
    SymbolString path;
    std::int64_t running = 1;
    for (int level = 1; level <= depth(); ++level) {
        TreeLevel column;
        // placesLeft counts the place chosen at this level, so level 1 of a tree of depth 3 has 3.
        column.placesLeft = depth() - level + 1;
        if (alike) {
            const std::vector<Continuation> branches = m_drawn->continuations(path);
            column.choices = int(branches.size());
            // The running product of the choices: for example, 4, 3 and 2 choices give 4, 12 and
            // 24.
            running *= column.choices;
            column.running = running;
            if (!branches.empty())
                path = extended(path, branches.front().symbol);
        }
        levels.push_back(column);
    }
    return levels;
}
