/*
 * Builds the calculator dialog, naming it and titling it from text row 45.
 */
#include "calcolatrice.h"

#include "shell/vgenerale.h"

TCalcola::TCalcola(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("Calcola"));
    setWindowTitle(textRow(45));
}
