#include "combinator.h"

Tcombina::Tcombina(ChildHost &host)
    : ChildForm(ChildKind::Combinatorics, host)
{
    setObjectName(QStringLiteral("combina"));
    setWindowTitle(textRow(0));
}
