/*
 * Declares the ListingSource for a multiset's distinct arrangements, counted, unranked and ranked
 * by a MultisetRanker built from the setup's multiset. The setup is kept whole, because its
 * alphabet, keys and element set shape the parsing and the wording of faults. Short answers are
 * inline, and the rest are defined in anagramsource.cpp.
 */
#pragma once

#include "anagramsetup.h"
#include "listing/listingsource.h"
#include "multisetranking.h"
#include "multisetsymbols.h"

#include <QCoreApplication>
#include <QLocale>

// The arrangements of a word, or of counted symbols, as a whole list:
// ranked and explained place by place by MultisetRanker, and typed as
// ParseArrangement reads them.
class AnagramSource : public ListingSource
{
    // Gives the class tr() for its messages without making it a QObject.
    Q_DECLARE_TR_FUNCTIONS(AnagramSource)

public:
    AnagramSource(const AnagramSetup &setup, const QLocale &numbers);

    // The count is the ranker's, so it matches the multiset's formula count.
    std::int64_t count() const override { return m_ranker.count(); }
    const ListingAlphabet &alphabet() const override { return m_setup.alphabet; }
    SymbolString entry(std::int64_t position) const override;
    PlaceReasons reasons(std::int64_t position) const override;

    // Every arrangement has the full length of the multiset, so the length is fixed per source.
    int entryLength() const override { return m_ranker.length(); }
    std::vector<Continuation> continuations(const SymbolString &beginning) const override;
    TreeHeading treeHeading() const override { return TreeHeading::LettersToPlace; }
    QString entriesText(const QString &number, std::int64_t count) const override;

    GoToWords goToWords() const override;
    std::optional<GoToMode> impliedGoToMode(std::u32string_view typed) const override;
    TypedEntry readEntry(std::u32string_view typed) const override;
    QString exportName() const override;
    QString rangeText(const QString &first, const QString &last, const QString &count) const override;

private:
    QString symbolsText() const;
    QString faultText(const ParsedArrangement &parsed) const;

    // A copy of the setup, which the source holds for its whole life, including the keys that
    // readEntry parses with.
    AnagramSetup m_setup;
    MultisetRanker m_ranker;
    QLocale m_numbers;
};
