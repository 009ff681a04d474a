/*
 * Builds the fixed setup of an anagram listing from either input: the multiset, the characters the
 * listing draws for its symbols, the keys that type each symbol, and the count formula. Both
 * overloads assert that the input has no fault, so callers read and check the input first.
 */
#include "anagramsetup.h"

#include <cassert>

AnagramSetup SetupOf(const TypedWord &word)
{
    assert(word.ok());
    AnagramSetup setup;
    setup.multiset = word.multiset;
    setup.alphabet.elements = ElementSet::Letters;
    for (const char32_t letter : word.symbolLetters())
        setup.alphabet.characters += letter;
    setup.keys = WordKeys(word);
    setup.formula = FormulaOf(word.multiset, word.formulaOrder());
    return setup;
}

AnagramSetup SetupOf(const CountedSymbols &counted, ElementSet elements, const ColourInitials &colourInitials)
{
    assert(counted.ok());
    AnagramSetup setup;
    setup.multiset = counted.multiset;
    setup.alphabet.elements = elements;
    for (std::uint8_t symbol = 0; symbol < counted.multiset.symbolCount; ++symbol)
        setup.alphabet.characters += char32_t(ElementSymbol(elements, counted.elements[symbol] + 1));
    setup.keys = CountedKeys(counted, elements, colourInitials);
    setup.formula = FormulaOf(counted.multiset, counted.formulaOrder());
    return setup;
}
