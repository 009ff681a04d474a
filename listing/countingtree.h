#pragma once

#include "listingsource.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

// A list drawn as the tree of the multiplication principle: each level a
// place, each branch a symbol that place may hold, each path from the root
// to a leaf one entry, the leaves in the listing's order. A node's leaves
// are the entries that begin with its path, so a leaf's position is one
// more than the leaves of every branch above it, level by level: the same
// sum that "Where is it?" words.
//
// The tree is worked out from the source's continuations, never from the
// list: a small list is drawn whole, a large one with only the paths to the
// entries of the page shown open and every other branch one closed node
// with its count. Its nodes are as many as the page and the branches
// opened by hand make, whatever the length of the list.

// A node as the tree shows it.
struct TreeNode
{
    enum class State { Leaf, Open, Closed };

    // The symbols from the root to the node; the root's path is empty.
    SymbolString path;
    State state = State::Leaf;
    // The node's parent among the nodes shown; -1 for the root.
    int parent = -1;
    // The position of its first leaf, and how many leaves it has.
    std::int64_t first = 1;
    std::int64_t leaves = 0;
    // How many branches leave it; 0 for a leaf.
    int choices = 0;
    // The symbols of its path that none of its branches may take again,
    // in the order they stand in the path.
    SymbolString usedUp;
    // Where it is drawn, in rows from the top: a leaf or a closed node has
    // a row of its own, an open node stands halfway between its first and
    // last branch.
    double row = 0;
    // Whether its leaves hold an entry of the page shown.
    bool onPage = false;
    // Whether its symbols rise along the path, as a combination's do.
    bool rising = true;

    int level() const { return path.length; }
    std::int64_t last() const { return first + leaves - 1; }
    bool isLeaf() const { return state == State::Leaf; }
};

// What stands over a column of the tree.
struct TreeLevel
{
    // The branches each node of the level before has, for a list whose
    // paths all branch alike; 0 otherwise.
    int choices = 0;
    // The nodes of the level in the whole tree, for such a list: the
    // choices of every level so far multiplied.
    std::int64_t running = 0;
    // The places still to fill at the level's nodes' parents.
    int placesLeft = 0;
};

// How the keyboard moves through the tree.
enum class TreeMove { PreviousSibling, NextSibling, Parent, FirstChild, First, Last };

class CountingTree
{
public:
    // A list of at most this many entries is drawn whole.
    static constexpr std::int64_t WholeTreeLimit = 130;

    // The tree of `source`; with `risingPaths`, the tree of its ordered
    // list, in which the paths whose symbols rise are the source's own
    // entries (a combination among the arrangements of its elements).
    explicit CountingTree(std::shared_ptr<const ListingSource> source, bool risingPaths = false);

    // The list whose tree is drawn: the source or its ordered list.
    const ListingSource &drawn() const { return *m_drawn; }
    const ListingSource &source() const { return *m_source; }
    bool risingPaths() const { return m_risingPaths; }
    // Every node is shown, the list being small enough.
    bool whole() const { return m_drawn->count() <= WholeTreeLimit; }
    int depth() const { return m_drawn->entryLength(); }

    // The entries of the page shown, positions in the source; the tree
    // opens the paths to them.
    void setPage(std::int64_t first, std::int64_t last);
    // Opens or closes a node by hand. A leaf has nothing to open.
    void setOpen(const SymbolString &path, bool open);

    const std::vector<TreeNode> &nodes() const { return m_nodes; }
    int rowCount() const { return m_rows; }
    // The node of that path among those shown; -1 if it is not shown.
    int find(const SymbolString &path) const;
    // The node shown that holds the source's entry at `position`: its
    // leaf, or the closed node it lies under.
    int nodeOf(std::int64_t position) const;
    // The node the keyboard reaches from `node`; `node` itself at an edge.
    int moved(int node, TreeMove move) const;
    // The positions in the source that a node stands for: its own leaves
    // or, in the ordered tree, the combinations of its leaves' elements.
    // The first and the last, first > last for none.
    std::pair<std::int64_t, std::int64_t> sourceRange(int node) const;

    // Column 1 is the first place; column 0 the root's.
    std::vector<TreeLevel> levels() const;

private:
    void build();
    void visit(const SymbolString &path, std::int64_t first, std::int64_t leaves, int parent);
    bool isOpen(const SymbolString &path, std::int64_t first, std::int64_t leaves, bool rising) const;
    // The first branch of an open node that `wanted` accepts; -1 for none,
    // or when the node is not open.
    template <typename Wanted>
    int branchTowards(int node, Wanted wanted) const
    {
        if (m_nodes[std::size_t(node)].state != TreeNode::State::Open)
            return -1;
        for (int branch = node + 1;; ) {
            if (wanted(m_nodes[std::size_t(branch)]))
                return branch;
            const int next = moved(branch, TreeMove::NextSibling);
            if (next == branch)
                return -1;
            branch = next;
        }
    }

    std::shared_ptr<const ListingSource> m_source;
    std::shared_ptr<const ListingSource> m_drawn;
    bool m_risingPaths;
    std::int64_t m_pageFirst = 1;
    std::int64_t m_pageLast = 0;
    struct PathOrder
    {
        bool operator()(const SymbolString &a, const SymbolString &b) const;
    };
    std::set<SymbolString, PathOrder> m_openedByHand;
    std::set<SymbolString, PathOrder> m_closedByHand;
    std::vector<TreeNode> m_nodes;
    int m_rows = 0;
};

// The entries that begin with `beginning`: the position of the first, one
// more than the entries of every smaller branch along its path, and how
// many there are (0 when no entry begins so).
struct TreeBranch
{
    std::int64_t first = 1;
    std::int64_t entries = 0;
};
TreeBranch BranchOf(const ListingSource &source, const SymbolString &beginning);

// The symbols of an entry in rising order, as a combination writes them.
SymbolString RisingOrder(const SymbolString &entry);
