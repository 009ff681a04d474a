/*
 * Gives every listing source its default export and wordings: the export wraps the source in a
 * SourceExport that reads it entry by entry, and texts are translated through QCoreApplication,
 * plurals chosen by PluralOf, while blockCaption joins blockOf's number, blockCount and blockText.
 */
#include "listingsource.h"

#include "sourceexport.h"

#include <QCoreApplication>

std::unique_ptr<ChunkedList> ListingSource::exportList(ExportForm form) const
{
    return std::make_unique<SourceExport>(*this, form);
}

QString ListingSource::exportName() const
{
    return QCoreApplication::translate("ListingSource", "list");
}

// Worded in the listing browser's context, where these texts stood first.
QString ListingSource::rangeText(const QString &first, const QString &last, const QString &count) const
{
    // Equal written numbers mean a page of one entry, which takes the singular wording.
    if (first == last)
        return QCoreApplication::translate("ListingBrowser", "entry %1 of %2").arg(first, count);
    return QCoreApplication::translate("ListingBrowser", "entries %1–%2 of %3").arg(first, last, count);
}

QString ListingSource::entriesText(const QString &number, std::int64_t count) const
{
    return QCoreApplication::translate("ListingSource", "%1 entries", nullptr, PluralOf(count))
        .arg(number);
}

QString ListingSource::blockCaption(std::int64_t position, const RankWording &wording) const
{
    // A plain list has no blocks, so it gets an empty caption.
    if (blockCount() == 0)
        return {};
    const EntryBlock block = blockOf(position);
    return QCoreApplication::translate("ListingSource", "block %1 of %2: %3")
        .arg(wording.number(block.number), wording.number(blockCount()), blockText(position, wording));
}
