#pragma once

#include "answerreader.h"
#include "diagnosis.h"
#include "exercise.h"
#include "formula.h"
#include "typedlist.h"
#include "wrongmodels.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

// The practice's words in the reader's language: the models' names as
// students meet them in class, the exercises told in their situations, the
// errors' headings and the questions that mend them, the formulas written
// out with their numbers. Every text goes through tr().
class PracticeTexts
{
    Q_DECLARE_TR_FUNCTIONS(PracticeTexts)

public:
    // The name a class uses, first; in English with its formula beside it,
    // since the same English name means different counts to different
    // readers.
    static QString modelName(Practice::Model model);

    // The exercise as a problem to solve, its numbers in their places.
    static QString exerciseText(const Practice::Exercise &exercise);

    // The feedback's heading.
    static QString errorName(Practice::ErrorId error);
    static QString wrongArithmeticName();
    static QString notRecognisedName();
    // The verdict's heading: "Right!", an error's name (two joined when two
    // wrong models give the answer), or one of the two above.
    static QString verdictHeading(const Practice::Diagnosis &diagnosis);
    // The question that leads the student to the mistake.
    static QString mendingQuestion(const Practice::Diagnosis &diagnosis, const Practice::Exercise &exercise);

    // "C(10, 3) = 10!/(3!·7!) = 120", the count grouped the reader's way.
    static QString formulaText(const Practice::Formula &formula, const QLocale &locale);
    static QString groupedCount(const mpz_class &count, const QLocale &locale);

    // Why an answer was refused, without costing an attempt.
    static QString answerFault(const Practice::Answer &answer);
    static QString entryFault(Practice::EntryFault fault);

private:
    static QString contextText(const Practice::Exercise &exercise);
};
