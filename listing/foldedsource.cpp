/*
 * Each method it overrides forwards to the wrapped list, except viewSummary, which returns the
 * summary given at construction whatever the wording.
 */
#include "foldedsource.h"

FoldedSource::FoldedSource(std::shared_ptr<const ListingSource> list, QString summary)
    : m_list(std::move(list))
    , m_summary(std::move(summary))
{
}

QStringList FoldedSource::moreAbout(std::int64_t position, const RankWording &wording) const
{
    return m_list->moreAbout(position, wording);
}

std::optional<GoToMode> FoldedSource::impliedGoToMode(std::u32string_view typed) const
{
    return m_list->impliedGoToMode(typed);
}

QString FoldedSource::rangeText(const QString &first, const QString &last, const QString &count) const
{
    return m_list->rangeText(first, last, count);
}
