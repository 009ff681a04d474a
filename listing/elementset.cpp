/*
 * Gives the symbol of element value 1..6: digits from '1' for Numbers, otherwise letters from 'A'.
 */
#include "elementset.h"

char ElementSymbol(ElementSet elements, int value)
{
    const char beforeFirst = elements == ElementSet::Numbers ? '0' : 'A' - 1;
    return char(beforeFirst + value);
}
