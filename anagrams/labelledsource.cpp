/*
 * Lists every order of a short word's letters with the repeats of each letter told apart by
 * subscript labels. Each anagram, in the ranker's order, becomes a block of consecutive positions,
 * one per way of labelling it. The block size is the product of the multiplicities' factorials, so
 * the whole count is n!. Positions are split into a block and an index inside it. Reasons and Go
 * to are answered by the wrapped AnagramSource for the block's anagram, and its positions are
 * scaled back to the block's first.
 */
#include "labelledsource.h"

#include <numeric>

namespace {

// Label l is drawn as the subscript l + 1: label 0 shows as ₁.
constexpr char32_t FirstSubscript = U'\u2081';

// Gives 1 for n of 0 or 1. MaxLetters keeps n small enough that the product fits in 64 bits.
std::int64_t factorial(int n)
{
    std::int64_t product = 1;
    for (int factor = 2; factor <= n; ++factor)
        product *= factor;
    return product;
}

} // namespace

// Only words of letters get labels, and only up to MaxLetters of them, which bounds both the n!
// orders and the labels added to the alphabet.
bool LabelledSource::labels(const AnagramSetup &setup)
{
    return setup.alphabet.elements == ElementSet::Letters && setup.multiset.size() <= MaxLetters;
}

LabelledSource::LabelledSource(const AnagramSetup &setup, const QLocale &numbers)
    : m_setup(setup)
    , m_anagrams(setup, numbers)
    , m_ranker(setup.multiset)
    , m_alphabet(setup.alphabet)
{
    // For BANANA (B once, A three times, N twice), the block size is 1!·3!·2! = 12.
    for (const std::uint8_t multiplicity : setup.multiset.view())
        m_blockSize *= factorial(multiplicity);
    // The count is anagrams times block size: for BANANA, 60 × 12 = 720 = 6!.
    m_count = m_ranker.count() * m_blockSize;
    // The labels follow the word's letters in the alphabet, so label l is character symbolCount +
    // l, which is the index that entry() writes.
    for (int label = 0; label < MaxLetters; ++label)
        m_alphabet.characters += char32_t(FirstSubscript + label);
}

EntryBlock LabelledSource::blockOf(std::int64_t position) const
{
    // Worked with a block size of 12, position 13 lies in block 2, which starts at 13 and holds 12
    // positions.
    const std::int64_t block = (position - 1) / m_blockSize + 1;
    return {block, (block - 1) * m_blockSize + 1, m_blockSize};
}

// Place by place, each repeated letter takes one of its labels still free:
// with c orders of the labels left and r labels of the letter free, each
// free label leaves c / r of them, the smaller label first.
SymbolString LabelledSource::entry(std::int64_t position) const
{
    const EntryBlock block = blockOf(position);
    const MultisetArrangement anagram = m_ranker.unrank(block.number);
    const Multiset &multiset = m_setup.multiset;
    const auto symbolCount = std::size_t(multiset.symbolCount);
    // Bit l of free[s] says whether label l + 1 of symbol s is still free.
    std::array<unsigned, MaxMultisetSymbols> free {};
    std::array<int, MaxMultisetSymbols> freeCount {};
    for (std::size_t symbol = 0; symbol < symbolCount; ++symbol) {
        freeCount[symbol] = multiset.multiplicities[symbol];
        // A letter counted three times starts with mask 0b111, so all three of its labels are
        // free.
        free[symbol] = (1U << freeCount[symbol]) - 1;
    }
    // The index inside the block runs from 0 to the block size minus 1, and it is read as a
    // mixed-radix number by the loop below.
    std::int64_t index = position - block.first;
    std::int64_t orders = m_blockSize;
    SymbolString symbols;
    for (std::size_t place = 0; place < anagram.length; ++place) {
        const std::uint8_t symbol = anagram.symbols[place];
        symbols.symbols[symbols.length++] = symbol;
        // A letter that occurs once gets no label, so entries are longer than the word: BANANA's
        // entries hold 11 symbols.
        if (multiset.multiplicities[symbol] == 1)
            continue;
        // The division is exact, because orders is always the product of the remaining free
        // counts' factorials. Traced in BANANA's block at index 5: at A, orders is 4 and the
        // choice is 1, giving A₂. At N, orders is 2 and the choice is 0, giving N₁. Then come A₃,
        // N₂ and A₁.
        orders /= freeCount[symbol];
        std::int64_t choice = index / orders;
        index %= orders;
        int label = 0;
        // Taken labels are skipped without using up the choice, so the loop stops at the free
        // label numbered choice + 1, counting upward.
        while (!(free[symbol] & (1U << label)) || choice-- > 0)
            ++label;
        free[symbol] &= ~(1U << label);
        --freeCount[symbol];
        // The label symbol is placed right after its letter.
        symbols.symbols[symbols.length++] = std::uint8_t(symbolCount + std::size_t(label));
    }
    return symbols;
}

SymbolString LabelledSource::anagramOf(std::int64_t block) const
{
    // This is the block's plain anagram, without labels.
    return SymbolsOf(m_ranker.unrank(block), m_ranker.length());
}

PlaceReasons LabelledSource::reasons(std::int64_t position) const
{
    // Every order in a block has the same reasons, those of its unlabelled anagram.
    return m_anagrams.reasons(blockOf(position).number);
}

// "Here B A₁ N₁ A₂ N₂ A₃ is labelled order 1 of the 12 of BANANA, number 1
// of 720."
QStringList LabelledSource::moreAbout(std::int64_t position, const RankWording &wording) const
{
    // The words give the order within the block, the block size, the block's anagram, and then the
    // overall position and count.
    const EntryBlock block = blockOf(position);
    return {wording.words(tr("Told apart by labels, %1 is order %2 of the %3 that read %4, number %5 of %6."))
                .arg(wording.entry(entry(position)), wording.number(position - block.first + 1),
                     wording.number(block.size), wording.entry(anagramOf(block.number)), wording.number(position),
                     wording.number(count()))};
}

std::optional<GoToMode> LabelledSource::impliedGoToMode(std::u32string_view typed) const
{
    return m_anagrams.impliedGoToMode(typed);
}

TypedEntry LabelledSource::readEntry(std::u32string_view typed) const
{
    TypedEntry read = m_anagrams.readEntry(typed);
    // An anagram that is typed lands on the first labelled order of its block: anagram 2 with a
    // block size of 12 gives position 13.
    if (read.ok())
        read.position = (read.position - 1) * m_blockSize + 1;
    return read;
}

QString LabelledSource::exportName() const
{
    return tr("labelled-anagrams");
}

QString LabelledSource::rangeText(const QString &first, const QString &last, const QString &count) const
{
    if (first == last)
        return tr("labelled order %1 of %2").arg(first, count);
    return tr("labelled orders %1–%2 of %3").arg(first, last, count);
}

QString LabelledSource::shownText(int shown) const
{
    return tr("the first %n labelled order(s)", nullptr, shown);
}

QString LabelledSource::blockText(std::int64_t position, const RankWording &wording) const
{
    const EntryBlock block = blockOf(position);
    // The block size is narrowed to int for the plural form, which is safe because it is bounded
    // by MaxLetters!.
    return tr("%n labelled order(s) of %1", nullptr, int(block.size)).arg(wording.partial(anagramOf(block.number)));
}

QString LabelledSource::repeatsText(bool bracketed) const
{
    QStringList factorials;
    // Multiplicities of 1 add nothing to the product and are left out. For BANANA this gives "3! ·
    // 2!", and when no letter repeats the text is "1".
    for (const int multiplicity : m_setup.formula.factorials) {
        if (multiplicity > 1)
            factorials.append(QStringLiteral("%1!").arg(multiplicity));
    }
    if (factorials.isEmpty())
        factorials.append(QStringLiteral("1"));
    const QString product = factorials.join(QStringLiteral(" \u00B7 "));
    // Brackets are added only around a product of two or more factors, as a divisor needs them.
    return bracketed && factorials.size() > 1 ? QStringLiteral("(%1)").arg(product) : product;
}

QString LabelledSource::viewSummary(const RankWording &wording) const
{
    // For BANANA: "6! = 720 labelled orders in 60 blocks of 3! · 2! = 12".
    return tr("%1! = %2 labelled orders in %3 blocks of %4 = %5")
        .arg(wording.number(m_ranker.length()), wording.number(count()), wording.number(blockCount()),
             repeatsText(false), wording.number(m_blockSize));
}

QString LabelledSource::foldedSummary(const RankWording &wording) const
{
    // For BANANA: "720 ÷ (3! · 2!) = 60", the labelled count folded back into the count of
    // anagrams.
    return QStringLiteral("%1 \u00F7 %2 = %3")
        .arg(wording.number(count()), repeatsText(true), wording.number(blockCount()));
}
