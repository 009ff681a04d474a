#pragma once

#include "answerreader.h"
#include "exercise.h"
#include "wrongmodels.h"

#include <vector>

// The verdict on a student's answer to an exercise.
namespace Practice {

enum class Verdict {
    Right,
    // The answer is the count of one or more wrong models: errors names them.
    WrongModel,
    // An expression in the form of the right formula whose value is wrong.
    WrongArithmetic,
    NotRecognised,
};

struct Diagnosis
{
    Verdict verdict = Verdict::NotRecognised;
    // For WrongModel: the errors whose wrong models give the answer, in the
    // order of ErrorId, each once; with the models themselves, for the
    // feedback's worked formula.
    std::vector<ErrorId> errors;
    std::vector<WrongModel> models;
};

// The form rule, "right formula": the expression is one of the right
// formula's written forms with the exercise's numbers in its places, where
// each place may be written by its sign, written out, or as a number the
// student computed (which may be wrong). The written forms:
//
//   D(n,k)   D(n,k) | n!/(n−k)! | n·(n−1)·…·(n−k+1)
//   n^k      n^k | n·n·…·n (k times)
//   n!       n! | P(n) | D(n,n) | n·(n−1)·…·2 (·1)
//   C(n,k)   C(n,k) | C(n,n−k) | n!/(k!·(n−k)!) | D(n,k)/k!
//   C(n+k−1,k)  the same forms of C(n+k−1, k) and of C(n+k−1, n−1)
//   N!/(n1!·…·nr!)  N! over the factorials of the counts, in any order,
//            a 1! written or not
//
// A place is one factor of the formula's product or quotient: a factorial
// m! written m!, P(m), m·(m−1)·…·2 (·1) or as a number; a power b^e written
// b^e, b·b·…·b or as a number; a falling product written D(a,b), a·(a−1)·…
// or as a number; C(a,b) written C(a,b) or as a number. The factors of a
// product may come in any order, each place's written-out factors
// together, and a/(b·c) = a/b/c. At least one place must carry the
// exercise's numbers: an expression of numbers alone (720/6) is only its
// value, and so is one of more than 64 factors, or for a formula of more
// than 24 places (a word of more than 23 different letters).
bool showsRightFormula(const Answer &answer, const Exercise &exercise);

// The verdict: Right when the value is the count; else WrongArithmetic when
// the expression shows the right formula (the reasoning was right, a
// computation was not); else WrongModel with every error whose wrong model
// gives the value; else NotRecognised. Expects an answer that was read
// without fault.
Diagnosis diagnose(const Exercise &exercise, const Answer &answer);

} // namespace Practice
