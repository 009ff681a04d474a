#pragma once

#include "anagramsource.h"

// The letters of a word told apart by labels, BANANA as B A₁ N₁ A₂ N₂ A₃:
// every order of the labelled letters, 6! = 720 for BANANA, grouped into
// blocks that read alike once the labels are rubbed out. A block is one
// anagram, in the anagrams' order, and holds an order of each repeated
// letter's labels, 3! · 2! = 12 for BANANA, in the listing's order; so
// folding each block into its anagram divides 720 by 3! · 2!. A letter that
// occurs once keeps no label.
class LabelledSource : public ListingSource
{
    Q_DECLARE_TR_FUNCTIONS(LabelledSource)

public:
    // Longer words would make too many labelled orders to show block by
    // block: 8! = 40,320.
    static constexpr int MaxLetters = 8;
    // Whether a word can be labelled so.
    static bool labels(const AnagramSetup &setup);

    // A word, labels(setup).
    LabelledSource(const AnagramSetup &setup, const QLocale &numbers);

    std::int64_t count() const override { return m_count; }
    const ListingAlphabet &alphabet() const override { return m_alphabet; }
    // The letters, each repeated one followed by its label.
    SymbolString entry(std::int64_t position) const override;
    // Why the anagram stands where it does among the anagrams; the labelled
    // order's place follows.
    PlaceReasons reasons(std::int64_t position) const override;
    QStringList moreAbout(std::int64_t position, const RankWording &wording) const override;

    GoToWords goToWords() const override { return m_anagrams.goToWords(); }
    std::optional<GoToMode> impliedGoToMode(std::u32string_view typed) const override;
    // An anagram typed goes to the first labelled order of its block.
    TypedEntry readEntry(std::u32string_view typed) const override;
    QString exportName() const override;
    QString rangeText(const QString &first, const QString &last, const QString &count) const override;
    // "the first 104 labelled orders".
    QString shownText(int shown) const override;

    std::int64_t blockCount() const override { return m_anagrams.count(); }
    EntryBlock blockOf(std::int64_t position) const override;
    QString blockText(std::int64_t position, const RankWording &wording) const override;
    // "6! = 720 labelled orders in 60 blocks of 3! · 2! = 12".
    QString viewSummary(const RankWording &wording) const override;
    // "720 ÷ (3! · 2!) = 60".
    QString foldedSummary(const RankWording &wording) const;

private:
    // "3! · 2!", the factorials of the repeated letters in the formula's
    // order, bracketed when there are two or more.
    QString repeatsText(bool bracketed) const;
    SymbolString anagramOf(std::int64_t block) const;

    AnagramSetup m_setup;
    AnagramSource m_anagrams;
    MultisetRanker m_ranker;
    ListingAlphabet m_alphabet;
    // The orders of the labels in one block, the product of the repeated
    // letters' factorials.
    std::int64_t m_blockSize = 1;
    std::int64_t m_count = 0;
};
