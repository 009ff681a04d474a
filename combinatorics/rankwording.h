#pragma once

#include "generation.h"
#include "ranking.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

// Plain text for screen readers and the status line; rich text for the
// explanation panel, where groupings show in the listing's yellow or as
// coloured marks, dots or the shapes of the listing's marks.
enum class WordingFormat { Plain, Rich };

// Words the reason for a grouping's place in the reader's language: one line
// for each place where groupings come before it ("A _ _: 10 before it"),
// then its position ("so BDF is number 15 of 20"); and, for a combination,
// the arrangements it stands for.
class RankWording
{
    Q_DECLARE_TR_FUNCTIONS(RankWording)

public:
    // Most orders of a combination written out; the rest are counted.
    static constexpr int ShownOrders = 24;

    RankWording(ElementSet elements, const QLocale &numbers, WordingFormat format, bool shapedMarks = false);

    // A whole grouping: "BDF", or for colours "white yellow red".
    QString grouping(const GroupingValues &grouping) const;
    // A grouping shown in part, a blank for each place left open: "B D _".
    QString partial(const GroupingValues &shown) const;
    QString number(std::int64_t value) const;

    QStringList explanation(const RankExplanation &explanation, const GroupingValues &grouping) const;
    // Empty for the kinds that are not combinations.
    QStringList orderings(Kind kind, const GroupingValues &grouping) const;

private:
    QString words(const QString &text) const;
    QString symbol(int value) const;
    QString stepLine(const RankStep &step) const;
    QString orderList(const GroupingValues &grouping) const;

    ElementSet m_elements;
    QLocale m_numbers;
    WordingFormat m_format;
    bool m_shapedMarks;
};
