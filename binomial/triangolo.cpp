#include "triangolo.h"

Tbinomio::Tbinomio(ChildHost &host)
    : ChildForm(ChildKind::Binomial, host)
{
    setObjectName(QStringLiteral("binomio"));
    setWindowTitle(textRow(32));
}
