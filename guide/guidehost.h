#pragma once

#include "combinatorics/generation.h"
#include "exactcount.h"
#include "localisation/languagetexts.h"

#include <QString>

#include <vector>

class Help;

// What the "Which kind is it?" guide asks of the frame that opens it. The
// guide is a window of the windows' layer: it reaches the windows it lists
// in only through here.
class GuideHost
{
public:
    // The texts of the current language: the guide quotes the combinatorics
    // window's kind names, formulas and the names of n and the class.
    virtual LanguageTexts texts() const = 0;
    virtual Help &help() = 0;

    // Opens the combinatorics window, or brings it forward, with the case's
    // kind, n and class chosen as the user would choose them, and starts its
    // listing. The case lies within the window's limits (listingOffer).
    virtual void listGroupings(const Guide::KindCase &listed) = 0;

    // Opens the anagrams window, or brings it forward, set to a word or to
    // how many times each element of the set occurs, and starts its listing.
    // The word or the counts lie within the window's limits (anagramOffer).
    virtual void listAnagramsOfWord(const QString &word) = 0;
    virtual void listAnagramsOfCounts(ElementSet elements, const std::vector<int> &counts) = 0;

    // Opens the practice window, or brings it forward, with the case as the
    // student's own problem, for them to give their answer and have it
    // diagnosed: a kind with n and its class, or the letters of a word (the
    // word as typed, or empty for counts) with how many times each comes.
    virtual void checkAnswerOf(const Guide::KindCase &problem) = 0;
    virtual void checkAnswerOfLetters(const QString &word, const std::vector<int> &counts) = 0;

protected:
    ~GuideHost() = default;
};
