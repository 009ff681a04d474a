/*
 * Builds an element set's alphabet, symbol i standing for element value i + 1.
 */
#include "listingsymbols.h"


ListingAlphabet ElementAlphabet(ElementSet elements)
{
    ListingAlphabet alphabet {elements, {}};
    for (int value = 1; value <= ElementSetSize; ++value)
        alphabet.characters += char32_t(ElementSymbol(elements, value));
    return alphabet;
}
