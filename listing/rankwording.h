#pragma once

#include "listingsymbols.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

// Plain text for screen readers and the status line; rich text for the
// explanation panel, where entries show in the listing's yellow or as
// coloured marks, dots or the shapes of the listing's marks.
enum class WordingFormat { Plain, Rich };

// Words the reason for an entry's place in the reader's language: one line
// for each place where entries come before it ("A _ _: 10 before it"), then
// its position ("so BDF is number 15 of 20"). Entries are written in the symbols of a
// listing's alphabet.
class RankWording
{
    Q_DECLARE_TR_FUNCTIONS(RankWording)

public:
    // Most orders of a combination written out; the rest are counted.
    static constexpr int ShownOrders = 24;

    RankWording(const ListingAlphabet &alphabet, const QLocale &numbers, WordingFormat format,
                bool shapedMarks = false);

    // A whole entry: "BDF", or for colours "white yellow red".
    QString entry(const SymbolString &entry) const;
    // An entry shown in part, a blank for each open place: "B D _".
    QString partial(const SymbolString &shown) const;
    QString number(std::int64_t value) const;

    QStringList explanation(const PlaceReasons &reasons, const SymbolString &entry) const;
    // Entries one after another, the first ShownOrders of `count` written
    // out: "AAB ABA BAA", "... and 696 more".
    QString entryList(std::span<const SymbolString> shown, std::int64_t count) const;
    // A text of the wording's own, escaped for rich text.
    QString words(const QString &text) const;

private:
    QString symbol(std::uint8_t symbolNumber) const;
    QString stepLine(const PlaceStep<SymbolString> &step) const;

    ListingAlphabet m_alphabet;
    QLocale m_numbers;
    WordingFormat m_format;
    bool m_shapedMarks;
};
