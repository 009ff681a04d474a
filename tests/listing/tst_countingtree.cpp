// The counting tree of a list, worked out from its source's continuations:
// its nodes against the list enumerated here by brute force, the sum rule
// at the largest lists, the tree of the arrangements behind the
// combinations, and the moves of the keyboard.

#include "anagrams/anagramsource.h"
#include "combinatorics/groupingsource.h"
#include "listing/countingtree.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <string>

Q_DECLARE_METATYPE(std::shared_ptr<const ListingSource>)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

using Entries = std::vector<std::string>;

// Every string of `length` symbols below `symbols` that `keep` accepts, in
// lexicographic order: an odometer, the last place turning fastest.
template <typename Keep>
Entries enumerated(int symbols, int length, Keep keep)
{
    Entries entries;
    std::string entry(std::size_t(length), '\0');
    while (true) {
        if (keep(entry))
            entries.push_back(entry);
        int place = length - 1;
        while (place >= 0 && entry[std::size_t(place)] == symbols - 1)
            entry[std::size_t(place--)] = '\0';
        if (place < 0)
            return entries;
        ++entry[std::size_t(place)];
    }
}

// The groupings of a kind, by the rules of each kind read from its name.
Entries groupings(Kind kind, int n, int k)
{
    return enumerated(n, k, [kind](const std::string &entry) {
        const bool distinct = std::set<char>(entry.begin(), entry.end()).size() == entry.size();
        switch (kind) {
        case Kind::SimpleArrangements:
        case Kind::Permutations:
            return distinct;
        case Kind::ArrangementsWithRepetition:
        case Kind::PermutationsWithRepetition:
            return true;
        case Kind::SimpleCombinations:
            return std::adjacent_find(entry.begin(), entry.end(), std::greater_equal<>()) == entry.end();
        case Kind::CombinationsWithRepetition:
            return std::is_sorted(entry.begin(), entry.end());
        }
        return false;
    });
}

// The arrangements of a word: the strings of its length that hold each of
// its letters as often as it does; symbol 0 is its first letter in the
// alphabet.
Entries anagrams(const std::string &word)
{
    std::string letters = word;
    std::sort(letters.begin(), letters.end());
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
    std::map<char, int> wanted;
    for (const char letter : word)
        ++wanted[char(letters.find(letter))];
    return enumerated(int(letters.size()), int(word.size()), [&](const std::string &entry) {
        std::map<char, int> counted;
        for (const char symbol : entry)
            ++counted[symbol];
        return counted == wanted;
    });
}

std::string pathOf(const TreeNode &node)
{
    return std::string(node.path.symbols.begin(), node.path.symbols.begin() + node.path.length);
}

SymbolString symbolsOf(const std::string &text)
{
    SymbolString symbols;
    symbols.length = std::uint8_t(text.size());
    std::copy(text.begin(), text.end(), symbols.symbols.begin());
    return symbols;
}

std::shared_ptr<const ListingSource> groupingSource(Kind kind, int n, int k)
{
    return std::make_shared<GroupingSource>(kind, n, k, ElementSet::Letters, QLocale::c());
}

std::shared_ptr<const ListingSource> anagramSource(const std::string &word)
{
    return std::make_shared<AnagramSource>(SetupOf(ReadWord(QString::fromStdString(word).toStdU32String())),
                                           QLocale::c());
}

// The entries of the enumeration that begin with `path`, and how many come
// before the first of them.
std::pair<std::int64_t, std::int64_t> branchIn(const Entries &entries, const std::string &path)
{
    const auto begins = [&](const std::string &entry) { return entry.compare(0, path.size(), path) == 0; };
    const auto first = std::find_if(entries.begin(), entries.end(), begins);
    return {std::count_if(entries.begin(), entries.end(), begins), first - entries.begin()};
}

// The leaves and closed nodes of a tree, the rows that hold a count of
// their own, from the top.
std::vector<const TreeNode *> rowsOf(const CountingTree &tree)
{
    std::vector<const TreeNode *> rows;
    for (const TreeNode &node : tree.nodes()) {
        if (node.state != TreeNode::State::Open)
            rows.push_back(&node);
    }
    std::sort(rows.begin(), rows.end(), [](const TreeNode *a, const TreeNode *b) { return a->row < b->row; });
    return rows;
}

void addSmallCases()
{
    QTest::addColumn<std::shared_ptr<const ListingSource>>("source");
    QTest::addColumn<std::vector<std::string>>("entries");
    const struct
    {
        const char *name;
        Kind kind;
        int n;
        int k;
    } cases[] = {
        {"simple arrangements of 6 in class 3", Kind::SimpleArrangements, 6, 3},
        {"simple arrangements of 4 in class 2", Kind::SimpleArrangements, 4, 2},
        {"arrangements with repetition of 6 in class 2", Kind::ArrangementsWithRepetition, 6, 2},
        {"arrangements with repetition of 3 in class 4", Kind::ArrangementsWithRepetition, 3, 4},
        {"permutations of 4", Kind::Permutations, 4, 4},
        {"permutations of 5", Kind::Permutations, 5, 5},
        {"permutations with repetition of 3", Kind::PermutationsWithRepetition, 3, 3},
        {"simple combinations of 6 in class 3", Kind::SimpleCombinations, 6, 3},
        {"simple combinations of 6 in class 4", Kind::SimpleCombinations, 6, 4},
        {"combinations with repetition of 4 in class 3", Kind::CombinationsWithRepetition, 4, 3},
        {"combinations with repetition of 6 in class 3", Kind::CombinationsWithRepetition, 6, 3},
    };
    for (const auto &row : cases)
        QTest::newRow(row.name) << groupingSource(row.kind, row.n, row.k) << groupings(row.kind, row.n, row.k);
    QTest::newRow("anagrams of AABC") << anagramSource("AABC") << anagrams("AABC");
    QTest::newRow("anagrams of BANANA") << anagramSource("BANANA") << anagrams("BANANA");
}

void addLargeCases()
{
    QTest::addColumn<std::shared_ptr<const ListingSource>>("source");
    QTest::addColumn<std::vector<std::string>>("entries");
    QTest::addColumn<std::int64_t>("pageFirst");
    QTest::addColumn<std::int64_t>("pageLast");
    QTest::newRow("simple arrangements of 6 in class 4, a page in the middle")
        << groupingSource(Kind::SimpleArrangements, 6, 4) << groupings(Kind::SimpleArrangements, 6, 4)
        << std::int64_t(191) << std::int64_t(360);
    QTest::newRow("arrangements with repetition of 6 in class 3, the second page")
        << groupingSource(Kind::ArrangementsWithRepetition, 6, 3)
        << groupings(Kind::ArrangementsWithRepetition, 6, 3) << std::int64_t(191) << std::int64_t(216);
    QTest::newRow("permutations of 6, page 3") << groupingSource(Kind::Permutations, 6, 6)
                                               << groupings(Kind::Permutations, 6, 6) << std::int64_t(209)
                                               << std::int64_t(312);
    QTest::newRow("permutations with repetition of 5, one entry")
        << groupingSource(Kind::PermutationsWithRepetition, 5, 5)
        << groupings(Kind::PermutationsWithRepetition, 5, 5) << std::int64_t(1717) << std::int64_t(1717);
    QTest::newRow("combinations with repetition of 6 in class 5")
        << groupingSource(Kind::CombinationsWithRepetition, 6, 5)
        << groupings(Kind::CombinationsWithRepetition, 6, 5) << std::int64_t(100) << std::int64_t(252);
    QTest::newRow("anagrams of AAABBCD, the first page") << anagramSource("AAABBCD") << anagrams("AAABBCD")
                                                         << std::int64_t(1) << std::int64_t(190);
}

} // namespace

class TestCountingTree : public QObject
{
    Q_OBJECT

private slots:
    void smallTreeIsTheWholeEnumeration_data() { addSmallCases(); }
    void smallTreeIsTheWholeEnumeration();
    void levelsCountTheBeginnings_data() { addSmallCases(); }
    void levelsCountTheBeginnings();
    void closedNodesCountTheirEntries_data() { addLargeCases(); }
    void closedNodesCountTheirEntries();
    void positionIsTheSumOfTheCountsAbove_data();
    void positionIsTheSumOfTheCountsAbove();
    void usedUpSymbols_data();
    void usedUpSymbols();
    void combinationsAmongTheirArrangements();
    void nodesOpenAndCloseByHand();
    void keyboardMoves();
};

// Drawn whole, the tree's nodes are every beginning of the enumeration,
// each with the entries that begin so and the place of the first of them,
// and its leaves are the entries in the listing's order.
void TestCountingTree::smallTreeIsTheWholeEnumeration()
{
    QFETCH(std::shared_ptr<const ListingSource>, source);
    QFETCH(std::vector<std::string>, entries);
    QVERIFY(std::int64_t(entries.size()) <= CountingTree::WholeTreeLimit);
    QCOMPARE(source->count(), std::int64_t(entries.size()));

    const CountingTree tree(source);
    QVERIFY(tree.whole());
    std::set<std::string> beginnings;
    for (const std::string &entry : entries) {
        for (std::size_t length = 0; length <= entry.size(); ++length)
            beginnings.insert(entry.substr(0, length));
    }
    QCOMPARE(tree.nodes().size(), beginnings.size());
    Entries leaves;
    for (const TreeNode &node : tree.nodes()) {
        const std::string path = pathOf(node);
        const auto [count, before] = branchIn(entries, path);
        QVERIFY2(count > 0, path.c_str());
        QCOMPARE(node.leaves, count);
        QCOMPARE(node.first, before + 1);
        QCOMPARE(node.state == TreeNode::State::Leaf, path.size() == entries.front().size());
        if (node.isLeaf())
            leaves.push_back(path);
    }
    QCOMPARE(leaves, entries);
}

// Over each column, for the lists whose paths all branch alike, the
// choices and the running count: how many beginnings of that length the
// list has.
void TestCountingTree::levelsCountTheBeginnings()
{
    QFETCH(std::shared_ptr<const ListingSource>, source);
    QFETCH(std::vector<std::string>, entries);
    const CountingTree tree(source);
    const std::vector<TreeLevel> levels = tree.levels();
    const int length = int(entries.front().size());
    QCOMPARE(int(levels.size()), length + 1);
    for (int level = 1; level <= length; ++level) {
        std::set<std::string> beginnings;
        std::set<std::string> parents;
        for (const std::string &entry : entries) {
            beginnings.insert(entry.substr(0, std::size_t(level)));
            parents.insert(entry.substr(0, std::size_t(level - 1)));
        }
        QCOMPARE(levels[std::size_t(level)].placesLeft, length - level + 1);
        if (source->treeHeading() != TreeHeading::SameChoices) {
            QCOMPARE(levels[std::size_t(level)].choices, 0);
            continue;
        }
        QCOMPARE(levels[std::size_t(level)].running, std::int64_t(beginnings.size()));
        QCOMPARE(levels[std::size_t(level)].choices * std::int64_t(parents.size()), std::int64_t(beginnings.size()));
    }
}

// A large list shows the page's entries as leaves and every other branch
// closed, with the entries the enumeration has under it.
void TestCountingTree::closedNodesCountTheirEntries()
{
    QFETCH(std::shared_ptr<const ListingSource>, source);
    QFETCH(std::vector<std::string>, entries);
    QFETCH(std::int64_t, pageFirst);
    QFETCH(std::int64_t, pageLast);
    CountingTree tree(source);
    QVERIFY(!tree.whole());
    tree.setPage(pageFirst, pageLast);

    int closed = 0;
    for (const TreeNode &node : tree.nodes()) {
        const auto [count, before] = branchIn(entries, pathOf(node));
        QCOMPARE(node.leaves, count);
        QCOMPARE(node.first, before + 1);
        const bool holdsThePage = node.first <= pageLast && node.last() >= pageFirst;
        QCOMPARE(node.onPage, holdsThePage);
        if (!node.isLeaf())
            QCOMPARE(node.state == TreeNode::State::Closed, !holdsThePage);
        closed += node.state == TreeNode::State::Closed;
    }
    QVERIFY(closed > 0);
    for (std::int64_t position = pageFirst; position <= pageLast; ++position) {
        const int node = tree.nodeOf(position);
        QVERIFY(node >= 0);
        QCOMPARE(pathOf(tree.nodes()[std::size_t(node)]), entries[std::size_t(position - 1)]);
    }
    // The rows of each level add up to the list.
    std::int64_t total = 0;
    for (const TreeNode *row : rowsOf(tree))
        total += row->leaves;
    QCOMPARE(total, source->count());
}

void TestCountingTree::positionIsTheSumOfTheCountsAbove_data()
{
    QTest::addColumn<std::shared_ptr<const ListingSource>>("source");
    QTest::addColumn<std::int64_t>("count");
    QTest::newRow("arrangements with repetition of 6 in class 9")
        << groupingSource(Kind::ArrangementsWithRepetition, 6, 9) << std::int64_t(10'077'696);
    QTest::newRow("permutations with repetition of 6")
        << groupingSource(Kind::PermutationsWithRepetition, 6, 6) << std::int64_t(46'656);
    QTest::newRow("combinations with repetition of 6 in class 9")
        << groupingSource(Kind::CombinationsWithRepetition, 6, 9) << std::int64_t(2'002);
    // 12! / (2! · 2!)
    QTest::newRow("anagrams of twelve letters, two twice")
        << anagramSource("AABBCDEFGHIJ") << std::int64_t(119'750'400);
}

// Whatever the page, the rows above its entry's leaf count position - 1
// entries, and the tree holds no more nodes than the levels' branches.
void TestCountingTree::positionIsTheSumOfTheCountsAbove()
{
    QFETCH(std::shared_ptr<const ListingSource>, source);
    QFETCH(std::int64_t, count);
    QCOMPARE(source->count(), count);
    CountingTree tree(source);
    for (const std::int64_t position : {std::int64_t(1), std::int64_t(2), count / 7, count / 2 + 1, count - 1, count,
                                        std::int64_t(4'871) % count + 1}) {
        tree.setPage(position, position);
        const int leaf = tree.nodeOf(position);
        QVERIFY(leaf >= 0);
        const TreeNode &node = tree.nodes()[std::size_t(leaf)];
        QVERIFY(node.isLeaf());
        QCOMPARE(node.path, source->entry(position));
        std::int64_t above = 0;
        for (const TreeNode *row : rowsOf(tree)) {
            if (row->row < node.row)
                above += row->leaves;
        }
        QCOMPARE(above + 1, position);
        QVERIFY(int(tree.nodes().size()) <= 1 + tree.depth() * 12);
    }
}

void TestCountingTree::usedUpSymbols_data()
{
    QTest::addColumn<std::shared_ptr<const ListingSource>>("source");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("usedUp");
    QTest::addColumn<int>("choices");
    QTest::newRow("simple arrangements: the elements placed")
        << groupingSource(Kind::SimpleArrangements, 4, 3) << "CA" << "CA" << 2;
    QTest::newRow("permutations") << groupingSource(Kind::Permutations, 5, 5) << "EBD" << "EBD" << 2;
    QTest::newRow("with repetition: none") << groupingSource(Kind::ArrangementsWithRepetition, 4, 3) << "CA"
                                           << "" << 4;
    QTest::newRow("simple combinations: the elements placed")
        << groupingSource(Kind::SimpleCombinations, 6, 3) << "AC" << "AC" << 3;
    QTest::newRow("combinations with repetition: the last one comes again")
        << groupingSource(Kind::CombinationsWithRepetition, 4, 3) << "AC" << "A" << 2;
    QTest::newRow("anagrams: a letter all placed") << anagramSource("AABC") << "AA" << "A" << 2;
    QTest::newRow("anagrams: a letter left") << anagramSource("AABC") << "AB" << "B" << 2;
}

// The symbols a node's branches no longer offer, drawn as stubs.
void TestCountingTree::usedUpSymbols()
{
    QFETCH(std::shared_ptr<const ListingSource>, source);
    QFETCH(QString, path);
    QFETCH(QString, usedUp);
    QFETCH(int, choices);
    std::string symbols;
    for (const QChar letter : path)
        symbols += char(letter.unicode() - 'A');
    CountingTree tree(source);
    tree.setOpen(symbolsOf(symbols.substr(0, 1)), true);
    tree.setOpen(symbolsOf(symbols.substr(0, 2)), true);
    tree.setOpen(symbolsOf(symbols), true);
    const int node = tree.find(symbolsOf(symbols));
    QVERIFY(node >= 0);
    QString used;
    for (const std::uint8_t symbol : tree.nodes()[std::size_t(node)].usedUp.view())
        used += QChar(u'A' + symbol);
    QCOMPARE(used, usedUp);
    QCOMPARE(tree.nodes()[std::size_t(node)].choices, choices);
}

// The combinations of 6 in class 3 among the 120 arrangements: 20 rising
// paths, each with 3! - 1 companions in other orders, which stand for the
// same combination.
void TestCountingTree::combinationsAmongTheirArrangements()
{
    const std::shared_ptr<const ListingSource> combinations = groupingSource(Kind::SimpleCombinations, 6, 3);
    const Entries listed = groupings(Kind::SimpleCombinations, 6, 3);
    const CountingTree tree(combinations, true);
    QVERIFY(tree.risingPaths());
    QCOMPARE(tree.drawn().count(), std::int64_t(120));
    std::map<std::string, int> orders;
    int rising = 0;
    for (int node = 0; node < int(tree.nodes().size()); ++node) {
        const TreeNode &leaf = tree.nodes()[std::size_t(node)];
        if (!leaf.isLeaf())
            continue;
        std::string sorted = pathOf(leaf);
        std::sort(sorted.begin(), sorted.end());
        rising += leaf.rising;
        QCOMPARE(leaf.rising, sorted == pathOf(leaf));
        ++orders[sorted];
        const auto [first, last] = tree.sourceRange(node);
        QCOMPARE(first, last);
        QCOMPARE(listed[std::size_t(first - 1)], sorted);
    }
    QCOMPARE(rising, 20);
    QCOMPARE(orders.size(), std::size_t(20));
    for (const auto &[combination, count] : orders)
        QCOMPARE(count, 6);

    // The arrangements of 6 in class 4 are too many to draw whole: the
    // rising paths stay open.
    const CountingTree larger(groupingSource(Kind::SimpleCombinations, 6, 4), true);
    QVERIFY(!larger.whole());
    for (const TreeNode &node : larger.nodes()) {
        if (!node.isLeaf())
            QCOMPARE(node.state == TreeNode::State::Closed, !node.rising);
    }
    // The lists that order what they list have no such tree.
    QVERIFY(!CountingTree(groupingSource(Kind::CombinationsWithRepetition, 4, 2), true).risingPaths());
}

void TestCountingTree::nodesOpenAndCloseByHand()
{
    CountingTree tree(groupingSource(Kind::ArrangementsWithRepetition, 6, 9));
    tree.setPage(1, 190);
    const SymbolString b = symbolsOf(std::string(1, '\1'));
    QCOMPARE(tree.nodes()[std::size_t(tree.find(b))].state, TreeNode::State::Closed);
    tree.setOpen(b, true);
    const int opened = tree.find(b);
    QCOMPARE(tree.nodes()[std::size_t(opened)].state, TreeNode::State::Open);
    // Its six branches, each closed with a sixth of its entries.
    QCOMPARE(tree.moved(opened, TreeMove::FirstChild), opened + 1);
    QCOMPARE(tree.nodes()[std::size_t(opened + 1)].leaves, std::int64_t(279'936));
    QCOMPARE(tree.nodes()[std::size_t(opened + 1)].first, std::int64_t(1'679'617));
    tree.setOpen(b, false);
    QCOMPARE(tree.nodes()[std::size_t(tree.find(b))].state, TreeNode::State::Closed);

    // The page's own path closed by hand opens again when the page turns
    // to it.
    const SymbolString a = symbolsOf(std::string(1, '\0'));
    tree.setOpen(a, false);
    QCOMPARE(tree.nodes()[std::size_t(tree.find(a))].state, TreeNode::State::Closed);
    QCOMPARE(tree.nodeOf(5), tree.find(a));
    tree.setPage(191, 380);
    QCOMPARE(tree.nodes()[std::size_t(tree.find(a))].state, TreeNode::State::Open);
    // A leaf has nothing to open.
    const std::size_t before = tree.nodes().size();
    tree.setOpen(tree.nodes()[std::size_t(tree.nodeOf(200))].path, false);
    QCOMPARE(tree.nodes().size(), before);
}

void TestCountingTree::keyboardMoves()
{
    // A B C D, each with the three others: the root, 4 nodes and 12 leaves.
    const CountingTree tree(groupingSource(Kind::SimpleArrangements, 4, 2));
    QCOMPARE(tree.nodes().size(), std::size_t(17));
    const auto at = [&](const char *path) {
        std::string symbols;
        for (const char *letter = path; *letter; ++letter)
            symbols += char(*letter - 'A');
        return tree.find(symbolsOf(symbols));
    };
    QCOMPARE(tree.moved(0, TreeMove::FirstChild), at("A"));
    QCOMPARE(tree.moved(at("A"), TreeMove::NextSibling), at("B"));
    QCOMPARE(tree.moved(at("D"), TreeMove::NextSibling), at("D"));
    QCOMPARE(tree.moved(at("A"), TreeMove::PreviousSibling), at("A"));
    QCOMPARE(tree.moved(at("C"), TreeMove::PreviousSibling), at("B"));
    QCOMPARE(tree.moved(at("BD"), TreeMove::PreviousSibling), at("BC"));
    QCOMPARE(tree.moved(at("BD"), TreeMove::NextSibling), at("BD"));
    QCOMPARE(tree.moved(at("BD"), TreeMove::Parent), at("B"));
    QCOMPARE(tree.moved(at("BD"), TreeMove::FirstChild), at("BD"));
    QCOMPARE(tree.moved(0, TreeMove::Parent), 0);
    QCOMPARE(tree.moved(at("C"), TreeMove::Last), at("DC"));
    QCOMPARE(tree.moved(at("C"), TreeMove::First), 0);
    // An open node stands between its first and last branch.
    QCOMPARE(tree.nodes()[std::size_t(at("B"))].row, 4.0);
    QCOMPARE(tree.rowCount(), 12);
}

QTEST_GUILESS_MAIN(TestCountingTree)
#include "tst_countingtree.moc"
