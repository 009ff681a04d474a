#pragma once

#include "listexport.h"
#include "listing/listingsource.h"
#include "ranking.h"
#include "typedinput.h"

#include <QCoreApplication>
#include <QLocale>

// The groupings of one of the six kinds, in one element set, as a whole
// list: ranked and explained by GroupingRanker, typed as ParseGrouping
// reads them, and a combination followed by the arrangements it stands for.
class GroupingSource : public ListingSource
{
    Q_DECLARE_TR_FUNCTIONS(GroupingSource)

public:
    // n and k within their bounds, k already n for the permutations.
    GroupingSource(Kind kind, int n, int k, ElementSet elements, const QLocale &numbers);

    std::int64_t count() const override { return m_ranker.count(); }
    const ListingAlphabet &alphabet() const override { return m_alphabet; }
    SymbolString entry(std::int64_t position) const override;
    PlaceReasons reasons(std::int64_t position) const override;
    QStringList moreAbout(std::int64_t position, const RankWording &wording) const override;

    int entryLength() const override { return m_setup.k; }
    std::vector<Continuation> continuations(const SymbolString &beginning) const override;
    TreeHeading treeHeading() const override;
    // The simple arrangements of the same elements for the simple
    // combinations.
    std::shared_ptr<const ListingSource> orderedList() const override;
    QString entriesText(const QString &number, std::int64_t count) const override;

    GoToWords goToWords() const override;
    std::optional<GoToMode> impliedGoToMode(std::u32string_view typed) const override;
    TypedEntry readEntry(std::u32string_view typed) const override;

    // The groupings straight from their generation, as the command line
    // writes them.
    std::unique_ptr<ChunkedList> exportList(ExportForm form) const override;
    // "groupings-4-6-3": the kind's number, n and k, as the command line
    // takes them.
    QString exportName() const override;

private:
    QString symbolsText() const;
    QString faultText(const ParsedGrouping &parsed) const;

    GroupingRanker m_ranker;
    GenerationSetup m_setup;
    ListingAlphabet m_alphabet;
    QLocale m_numbers;
};
