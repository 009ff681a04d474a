#pragma once

#include "exercise.h"
#include "session.h"
#include "smallcase.h"
#include "typedlist.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// The feedback's longer texts, written from what the practice core returns:
// the second step's small case, the check of a typed list, the summary at
// the end of a session. Groupings are written in the letters the listing
// writes them with.
class PracticeFeedback
{
    Q_DECLARE_TR_FUNCTIONS(PracticeFeedback)

public:
    // The small case told as an exercise with its count, then its list:
    // beside what the wrong model counts when `grouped` holds it, alone
    // otherwise.
    static QString smallCase(const Practice::Exercise &small, const std::optional<Practice::GroupedCase> &grouped,
                             const QLocale &locale);
    // How many were found, then what is missing, twice, or no grouping of
    // the kind, each with its count.
    static QString typedList(const Practice::Exercise &exercise, const Practice::TypedListCheck &check);
    static QString summary(int exercises, const Practice::SessionSummary &summary);

    // A grouping of an exercise in the letters the listing writes it with.
    static QString groupingText(const Practice::Exercise &exercise, const Practice::TypedGrouping &grouping);
    static QString groupingsText(const Practice::Exercise &exercise,
                                 const std::vector<Practice::TypedGrouping> &groupings);

private:
    static QString groupedText(const Practice::GroupedCase &grouped);
};
