/*
 * Checks the typed-list checker. checkTypedList splits a learner's text into entries and matches
 * each against the groupings expectedList gives. It reports found, missing, duplicate and invalid
 * entries, or a whole-list fault for empty or overlong text. Entries may be split by spaces,
 * commas or new lines and are read in either case. A ListSymbols value maps letters, numbers or
 * colour initials to element numbers. acceptsTypedList decides which exercises may be typed at
 * all, and the faultsOf helper reduces invalid entries to their faults for comparison.
 */
#include "practice/typedlist.h"

#include <QTest>

using namespace Practice;

// Lets vectors of groupings and of faults be data columns.
Q_DECLARE_METATYPE(std::vector<TypedGrouping>)
Q_DECLARE_METATYPE(std::vector<EntryFault>)

class TestPracticeTypedList : public QObject
{
    Q_OBJECT

private slots:
    void pairsOfFour_data();
    void pairsOfFour();
    void anagramsOfAWord();
    void otherSymbols_data();
    void otherSymbols();
    void onlySmallListsAreTyped();
    void emptyAndTooLong();
};

namespace {

// Letters, with an empty list of colour initials.
const ListSymbols Letters {ElementSet::Letters, {}};
// White, yellow, fuchsia, green, aqua, red, in English.
const ListSymbols EnglishColours {ElementSet::Colours, {U'W', U'Y', U'F', U'G', U'A', U'R'}};

// Keeps the order of check.invalid, so the expected fault vectors list faults in the order their
// entries were typed.
std::vector<EntryFault> faultsOf(const TypedListCheck &check)
{
    std::vector<EntryFault> faults;
    for (const InvalidEntry &entry : check.invalid)
        faults.push_back(entry.fault);
    return faults;
}

} // namespace

// The six pairs of A B C D: AB AC AD BC BD CD.
void TestPracticeTypedList::pairsOfFour_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("found");
    QTest::addColumn<std::vector<TypedGrouping>>("missing");
    QTest::addColumn<std::vector<TypedGrouping>>("duplicates");
    QTest::addColumn<std::vector<EntryFault>>("invalid");

    using G = std::vector<TypedGrouping>;
    using F = std::vector<EntryFault>;
    QTest::newRow("complete") << "AB AC AD BC BD CD" << 6 << G {} << G {} << F {};
    QTest::newRow("commas, lower case, new lines") << "ab,ac, ad\nbc ,bd,,cd" << 6 << G {} << G {} << F {};
    QTest::newRow("CD missing") << "AB AC AD BC BD" << 5 << G {{3, 4}} << G {} << F {};
    QTest::newRow("AC and BD missing, in the list's order") << "BC AB CD AD" << 4 << G {{1, 3}, {2, 4}} << G {}
                                                            << F {};
    QTest::newRow("AB twice") << "AB AC AD AB BC BD CD" << 6 << G {} << G {{1, 2}} << F {};
    // A pair is read without order, so BA typed alone counts as AB.
    QTest::newRow("BA alone is the pair AB") << "BA AC AD BC BD CD" << 6 << G {} << G {} << F {};
    // When both orders are typed, one of them is reported OtherOrder rather than as a duplicate,
    // and found stays 6.
    QTest::newRow("BA beside AB: the same elements in another order")
        << "AB BA AC AD BC BD CD" << 6 << G {} << G {} << F {EntryFault::OtherOrder};
    QTest::newRow("BA before AB") << "BA AB AC AD BC BD CD" << 6 << G {} << G {} << F {EntryFault::OtherOrder};
    // DC typed twice counts once as CD, and its second typing is the duplicate.
    QTest::newRow("DC twice without CD: one pair, then a duplicate")
        << "AB AC AD BC BD DC DC" << 6 << G {} << G {{3, 4}} << F {};
    // CDA has the wrong length and counts as nothing, so CD is missing.
    QTest::newRow("wrong length") << "AB AC AD BC BD CDA" << 5 << G {{3, 4}} << G {} << F {EntryFault::WrongLength};
    QTest::newRow("a repeated element") << "AA AB AC AD BC BD CD" << 6 << G {} << G {} << F {EntryFault::Repeated};
    QTest::newRow("an element beyond the four") << "AB AC AD AE BC BD CD" << 6 << G {} << G {}
                                                << F {EntryFault::BeyondElements};
    // A character outside the symbols, here ?, makes the entry UnknownSymbol.
    QTest::newRow("no element at all") << "AB AC AD BC BD CD A?" << 6 << G {} << G {}
                                       << F {EntryFault::UnknownSymbol};
    // Only AB and CD are found; AB typed again is the duplicate, and AC AD BC BD are missing, each
    // fault appearing once in typing order.
    QTest::newRow("every fault at once") << "AB AB BA AAB CC AE X1 CD" << 2 << G {{1, 3}, {1, 4}, {2, 3}, {2, 4}}
                                         << G {{1, 2}}
                                         << F {EntryFault::OtherOrder, EntryFault::WrongLength, EntryFault::Repeated,
                                               EntryFault::BeyondElements, EntryFault::UnknownSymbol};
}

void TestPracticeTypedList::pairsOfFour()
{
    QFETCH(QString, typed);
    QFETCH(int, found);
    QFETCH(std::vector<TypedGrouping>, missing);
    QFETCH(std::vector<TypedGrouping>, duplicates);
    QFETCH(std::vector<EntryFault>, invalid);

    const Exercise pairs = *makeExercise(Model::SimpleCombinations, 4, 2);
    // The checker reads UTF-32 text, hence toStdU32String.
    const std::optional<TypedListCheck> check = checkTypedList(pairs, typed.toStdU32String(), Letters);
    QVERIFY(check);
    QCOMPARE(check->fault, TypedListCheck::Fault::None);
    QCOMPARE(check->expected, 6);
    QCOMPARE(check->found, found);
    QCOMPARE(check->missing, missing);
    QCOMPARE(check->duplicates, duplicates);
    QCOMPARE(faultsOf(*check), invalid);
    // In every row, complete() holds just when nothing is missing, duplicated or invalid.
    QCOMPARE(check->complete(), missing.empty() && duplicates.empty() && invalid.empty());
}

// ANNA: AANN ANAN ANNA NAAN NANA NNAA, the letters A (0) and N (1).
void TestPracticeTypedList::anagramsOfAWord()
{
    const Exercise anna = *makeWordExercise("ANNA");
    // expectedList gives the anagrams in lexicographic order of their symbol numbers.
    QCOMPARE(expectedList(anna), (std::vector<TypedGrouping> {
                                     {0, 0, 1, 1}, {0, 1, 0, 1}, {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 0, 1, 0}, {1, 1, 0, 0}}));
    const std::optional<TypedListCheck> check =
        checkTypedList(anna, U"aann anan ANNA naan, nana NANA annn ana anb", Letters);
    QVERIFY(check);
    QCOMPARE(check->found, 5);
    QCOMPARE(check->missing, (std::vector<TypedGrouping> {{1, 1, 0, 0}}));
    QCOMPARE(check->duplicates, (std::vector<TypedGrouping> {{1, 0, 1, 0}}));
    QCOMPARE(faultsOf(*check),
             (std::vector<EntryFault> {EntryFault::Repeated, EntryFault::WrongLength, EntryFault::UnknownSymbol}));
    QCOMPARE(check->invalid[1].text, std::u32string(U"ana"));
    // index counts entries from 0 in typing order, so ana, the eighth entry, has index 7.
    QCOMPARE(check->invalid[1].index, 7);
    // invalidCount counts invalid entries of one fault.
    QCOMPARE(check->invalidCount(EntryFault::Repeated), 1);
    QCOMPARE(check->invalidCount(EntryFault::OtherOrder), 0);
}

// Digits for a kind with repetition, colours' initials, the boxes' models
// through their listing kind, and counted objects.
void TestPracticeTypedList::otherSymbols_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("elements");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::vector<TypedGrouping>>("missing");

    using G = std::vector<TypedGrouping>;
    // Digits name elements 1 and 2, so 22 is the missing code.
    QTest::newRow("codes of 1 and 2 in two places") << int(Model::ArrangementsWithRepetition) << 2 << 2
                                                    << int(ElementSet::Numbers) << "11 12 21" << G {{2, 2}};
    // W Y F stand for colours 1 to 3, so the missing FY is {3,2}.
    QTest::newRow("colour initials, arrangements of 3 in class 2")
        << int(Model::SimpleArrangements) << 3 << 2 << int(ElementSet::Colours) << "WY WF YW YF FW" << G {{3, 2}};
    // Colours may also be typed as their numbers.
    QTest::newRow("colours by their numbers") << int(Model::SimpleArrangements) << 3 << 2 << int(ElementSet::Colours)
                                              << "12 13 21 23 31 32" << G {};
    // For alike balls a grouping lists each ball's box in sorted order, so AAB, missing here, is
    // {1,1,2}.
    QTest::newRow("3 alike balls into 2 boxes: AAA AAB ABB BBB")
        << int(Model::IdenticalIntoBoxes) << 2 << 3 << int(ElementSet::Letters) << "AAA ABB BBB" << G {{1, 1, 2}};
    // Each letter of an entry is one letter's box, so BBB, missing here, is {2,2,2}.
    QTest::newRow("3 letters into 2 mailboxes: the box of each letter")
        << int(Model::DistinctIntoBoxes) << 2 << 3 << int(ElementSet::Letters) << "AAA AAB ABA ABB BAA BAB BBA"
        << G {{2, 2, 2}};
}

void TestPracticeTypedList::otherSymbols()
{
    QFETCH(int, model);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(int, elements);
    QFETCH(QString, typed);
    QFETCH(std::vector<TypedGrouping>, missing);

    const Exercise exercise = *makeExercise(Model(model), n, k);
    // The same colour initials go with every element set.
    const ListSymbols symbols {ElementSet(elements), EnglishColours.colourInitials};
    const std::optional<TypedListCheck> check = checkTypedList(exercise, typed.toStdU32String(), symbols);
    QVERIFY(check);
    QCOMPARE(check->missing, missing);
    QVERIFY(check->invalid.empty());
    QVERIFY(check->duplicates.empty());
}

void TestPracticeTypedList::onlySmallListsAreTyped()
{
    // 3 red and 2 white flags: AAABB AABAB … BBAAA, 10 of them.
    const Exercise flags = *makeCountsExercise(std::vector<int> {3, 2});
    QVERIFY(acceptsTypedList(flags));
    const std::optional<TypedListCheck> check = checkTypedList(flags, U"AAABB AABAB AABBA ABAAB ABABA ABBAA BAAAB BAABA BABAA BBAAA", Letters);
    QVERIFY(check && check->complete());
    QCOMPARE(check->expected, 10);

    // 30 groupings may be typed, 31 may not; nor what the listing cannot show.
    QVERIFY(acceptsTypedList(*makeExercise(Model::SimpleArrangements, 6, 2)));                 // 30
    QVERIFY(!acceptsTypedList(*makeExercise(Model::ArrangementsWithRepetition, 2, 5)));        // 32
    QVERIFY(!acceptsTypedList(*makeExercise(Model::SimpleCombinations, 10, 3)));               // 120
    QVERIFY(!acceptsTypedList(*makeExercise(Model::SimpleCombinations, 7, 1)));                // n 7
    QVERIFY(!acceptsTypedList(*makeExercise(Model::SimpleCombinations, 4, 4)));                // class n
    // Refused exercises give no check and an empty expected list.
    QVERIFY(!checkTypedList(*makeExercise(Model::SimpleCombinations, 10, 3), U"ABC", Letters));
    QVERIFY(expectedList(*makeExercise(Model::SimpleCombinations, 10, 3)).empty());
}

void TestPracticeTypedList::emptyAndTooLong()
{
    const Exercise pairs = *makeExercise(Model::SimpleCombinations, 4, 2);
    // Text of separators only is an Empty fault and not complete.
    const std::optional<TypedListCheck> empty = checkTypedList(pairs, U" ,\n ", Letters);
    QVERIFY(empty);
    QCOMPARE(empty->fault, TypedListCheck::Fault::Empty);
    QVERIFY(!empty->complete());

    // The count is one past MaxTypedListEntries, with each entry one letter long, so the entry
    // limit is exceeded before the text limit.
    const std::u32string manyEntries(std::size_t(MaxTypedListEntries) + 1, U'A');
    std::u32string spaced;
    for (const char32_t c : manyEntries) {
        spaced += c;
        spaced += U' ';
    }
    // Overlong input still returns a check, carrying fault TooLong.
    QCOMPARE(checkTypedList(pairs, spaced, Letters)->fault, TypedListCheck::Fault::TooLong);
    const std::u32string longText(std::size_t(MaxTypedListText) + 1, U'A');
    // A single entry one character longer than MaxTypedListText exceeds the text limit.
    QCOMPARE(checkTypedList(pairs, longText, Letters)->fault, TypedListCheck::Fault::TooLong);
}

// Runs the slots with no GUI application object.
QTEST_GUILESS_MAIN(TestPracticeTypedList)
#include "tst_practicetypedlist.moc"
