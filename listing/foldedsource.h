#pragma once

#include "listingsource.h"

#include <memory>

// The list that a regrouped view folds into, each block into its first
// entry: the list itself, unchanged, with the division that counts it for
// the status bar ("360 ÷ 4! = 15").
class FoldedSource : public ListingSource
{
public:
    FoldedSource(std::shared_ptr<const ListingSource> list, QString summary);

    std::int64_t count() const override { return m_list->count(); }
    const ListingAlphabet &alphabet() const override { return m_list->alphabet(); }
    SymbolString entry(std::int64_t position) const override { return m_list->entry(position); }
    PlaceReasons reasons(std::int64_t position) const override { return m_list->reasons(position); }
    QStringList moreAbout(std::int64_t position, const RankWording &wording) const override;

    GoToWords goToWords() const override { return m_list->goToWords(); }
    std::optional<GoToMode> impliedGoToMode(std::u32string_view typed) const override;
    TypedEntry readEntry(std::u32string_view typed) const override { return m_list->readEntry(typed); }

    std::unique_ptr<ChunkedList> exportList(ExportForm form) const override { return m_list->exportList(form); }
    QString exportName() const override { return m_list->exportName(); }
    QString rangeText(const QString &first, const QString &last, const QString &count) const override;
    QString viewSummary(const RankWording &) const override { return m_summary; }

private:
    std::shared_ptr<const ListingSource> m_list;
    QString m_summary;
};
