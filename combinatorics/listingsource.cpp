/*
 * Gives any listing source a default export that walks its own entries through SourceExport, under
 * a translated file name.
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
