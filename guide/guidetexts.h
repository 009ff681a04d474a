#pragma once

#include "problems.h"
#include "questions.h"

#include <QCoreApplication>
#include <QString>

#include <span>
#include <string_view>

class QLocale;

// The guide's words: each question with the example of each answer, the name
// of each outcome with the sentence on why its formula counts it, and the
// worked problems. Read in the current translation at each call. The class
// is called p in these texts, as the English combinatorics window calls it;
// the translations use the letter their own window uses.
class GuideTexts
{
    Q_DECLARE_TR_FUNCTIONS(GuideTexts)

public:
    static QString question(Guide::Question question);
    // The question's name in the path of answers: "Order".
    static QString questionName(Guide::Question question);
    static QString swapTest();
    static QString answer(Guide::Answer answer);
    static QString example(Guide::Answer answer);
    // The answers given, one a line: "Order: Two answers: the order matters".
    static QString pathText(std::span<const Guide::Answer> path);

    static QString outcomeName(Guide::Outcome outcome);
    static QString reason(Guide::Outcome outcome);

    // The short name in the list of problems, and the problem as it is set.
    static QString problemTitle(Guide::ProblemId problem);
    static QString problemWording(Guide::ProblemId problem);

    // A count of any length grouped the reader's way, "50,445,672,272,…",
    // with a break allowed after each group so that a long one wraps.
    static QString breakableCount(std::string_view digits, const QLocale &locale);
    // The same without the breaks, as screen readers and tests read it.
    static QString plainCount(const QString &breakable);

private:
    static QString reasonAsWritten(Guide::Outcome outcome);
};
