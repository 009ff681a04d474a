#include "riguardo.h"

Tinfo::Tinfo(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("info"));
}

void Tinfo::setOkCursor(const QCursor &cursor)
{
    (void)cursor;
}
