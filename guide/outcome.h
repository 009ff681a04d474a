#pragma once

#include "exactcount.h"
#include "questions.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the guide does with an outcome: which inputs it asks for, which case
// of the combinatorics window it counts and lists, and its formula.
namespace Guide {

// The numbers the window asks for once the outcome is reached.
enum class Inputs {
    ElementsAndClass, // n and k
    Elements,         // n alone: the class is n
    Multiplicities,   // how many times each letter (or colour) occurs
    Nothing,          // the outcome has no count to ask for
};
Inputs inputsOf(Outcome outcome);

// The combinatorics window's kind that counts and lists the outcome; none
// for the anagrams (their own window) and the outcomes outside the kinds.
std::optional<Kind> kindOf(Outcome outcome);

// The case the outcome makes of the n and k the user gives: k is taken as n
// where the class is n. None for outcomes without a kind, and where n or k
// is outside the formula's ranges (exactcount.h).
std::optional<KindCase> kindCaseOf(Outcome outcome, int n, int k);

// The count of an outcome that needs no numbers: OneWayOnly is "1"; the
// outcomes from alike elements have no single formula, so none.
std::optional<std::string> fixedCount(Outcome outcome);

// The formula in n and k, the same in every language, e.g. "n!/(n − k)!"
// (UTF-8: − is U+2212, · U+00B7, ₁ and ᵣ subscripts). Empty where no single
// formula counts the outcome.
std::string_view formula(Outcome outcome);

// The formula with the user's numbers in place of n and k, e.g. "8!/(8 − 3)!",
// for the outcomes with a kind; empty for the others, which have no n and k
// to fill in.
std::string filledFormula(Outcome outcome, int n, int k);

// The anagrams' formula with the word's own counts, e.g. "11!/(1!·4!·4!·2!)";
// empty without counts.
std::string filledAnagramFormula(std::span<const int> multiplicities);

} // namespace Guide
