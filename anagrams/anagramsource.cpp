/*
 * Answers the listing's questions about a multiset's arrangements. Positions are turned into
 * arrangements by MultisetRanker::unrank, and typed anagrams are turned back into positions by
 * ParseArrangement and rank. The rest builds the window's words: counts, ranges, Go to prompts and
 * fault messages. Those messages name the setup's own symbols and keys.
 */
#include "anagramsource.h"

#include <algorithm>


namespace {

// The keys of the symbols that answer to `key` (0 for the first key of
// each: a letter, a digit or a colour's initial; 1 for a colour's number),
// apart by blanks: "I M P S", "W R".
QString keysText(const std::vector<SymbolKeys> &keys, std::size_t key)
{
    // Symbols with fewer keys than `key + 1` are left out, so asking letters for key 1 gives an
    // empty text.
    QStringList texts;
    for (const SymbolKeys &symbolKeys : keys) {
        if (key < symbolKeys.size())
            texts.append(QString::fromUcs4(&symbolKeys[key], 1));
    }
    return texts.join(QLatin1Char(' '));
}

} // namespace

AnagramSource::AnagramSource(const AnagramSetup &setup, const QLocale &numbers)
    : m_setup(setup)
    , m_ranker(setup.multiset)
    , m_numbers(numbers)
{
}

SymbolString AnagramSource::entry(std::int64_t position) const
{
    // Positions count from 1, as LabelledSource's block arithmetic relies on; the ranker's length
    // bounds the symbols copied out.
    return SymbolsOf(m_ranker.unrank(position), m_ranker.length());
}

PlaceReasons AnagramSource::reasons(std::int64_t position) const
{
    // Reasons are worked out from the arrangement itself, so every position is explained place by
    // place from its own symbols.
    return ReasonsOf(m_ranker.explain(m_ranker.unrank(position)), m_ranker.length());
}

std::vector<Continuation> AnagramSource::continuations(const SymbolString &beginning) const
{
    MultisetArrangement values;
    values.length = beginning.length;
    // This copies every slot of the arrangement's fixed array, whatever the length. The length set
    // just above says how many of them form the beginning, so the SymbolString's array must be at
    // least as large.
    std::copy_n(beginning.symbols.begin(), values.symbols.size(), values.symbols.begin());
    std::vector<Continuation> branches;
    for (const auto &[symbol, entries] : m_ranker.continuations(values))
        branches.push_back({std::uint8_t(symbol), entries});
    return branches;
}

QString AnagramSource::entriesText(const QString &number, std::int64_t count) const
{
    // `number` arrives already formatted by the caller; only the plural form comes from the count,
    // through PluralOf.
    return tr("%1 anagrams", nullptr, PluralOf(count)).arg(number);
}

GoToWords AnagramSource::goToWords() const
{
    return {tr("Position or anagram:"), tr("Anagram, in %1").arg(symbolsText()),
            tr("Type a position or an anagram.")};
}

// Digits typed with letters can only be a position; with digits or colours
// they could be either.
std::optional<GoToMode> AnagramSource::impliedGoToMode(std::u32string_view typed) const
{
    return ImpliedGoToMode(typed, m_setup.alphabet.elements);
}

TypedEntry AnagramSource::readEntry(std::u32string_view typed) const
{
    // The typed text is checked against the multiset's multiplicities and the setup's keys. A
    // fault returns position 0 with its message, since positions start at 1.
    const ParsedArrangement parsed = ParseArrangement(typed, m_setup.multiset, m_setup.keys);
    if (!parsed.ok())
        return {0, faultText(parsed)};
    return {m_ranker.rank(parsed.arrangement), {}};
}

// "the letters I M P S", "the digits 2 3", "the initials W R or the numbers
// 1 6".
QString AnagramSource::symbolsText() const
{
    // Colours are the only set with a second key (the number), so only their text names two kinds
    // of key.
    switch (m_setup.alphabet.elements) {
    case ElementSet::Letters:
        return tr("the letters %1").arg(keysText(m_setup.keys, 0));
    case ElementSet::Numbers:
        return tr("the digits %1").arg(keysText(m_setup.keys, 0));
    case ElementSet::Colours:
        return tr("the initials %1 or the numbers %2").arg(keysText(m_setup.keys, 0), keysText(m_setup.keys, 1));
    }
    // Reached only by a value outside the three element sets.
    return {};
}

QString AnagramSource::faultText(const ParsedArrangement &parsed) const
{
    // Only the UnknownSymbol and TooOften messages use this character.
    const QString character = QString::fromUcs4(&parsed.character, 1);
    switch (parsed.fault) {
    case ArrangementFault::Empty:
        return tr("Type a position or an anagram.");
    case ArrangementFault::UnknownSymbol:
        return tr("“%1” is not one of the symbols: use %2.").arg(character, symbolsText());
    case ArrangementFault::WrongLength:
        if (m_setup.alphabet.elements == ElementSet::Letters)
            return tr("An anagram holds %n letter(s), not %1.", nullptr, parsed.expectedLength).arg(parsed.typedLength);
        return tr("An anagram holds %n symbol(s), not %1.", nullptr, parsed.expectedLength).arg(parsed.typedLength);
    case ArrangementFault::TooOften:
        return tr("“%1” comes at most %n time(s) in an anagram.", nullptr, parsed.occurrences).arg(character);
    // readEntry asks for a fault text only when parsing failed, so None gives an empty text.
    case ArrangementFault::None:
        break;
    }
    return {};
}

QString AnagramSource::exportName() const
{
    return tr("anagrams");
}

QString AnagramSource::rangeText(const QString &first, const QString &last, const QString &count) const
{
    // The two ends are compared as formatted texts, so a range of a single entry is worded in the
    // singular.
    if (first == last)
        return tr("anagram %1 of %2").arg(first, count);
    return tr("anagrams %1–%2 of %3").arg(first, last, count);
}
