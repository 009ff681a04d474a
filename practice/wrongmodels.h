#pragma once

#include "exercise.h"
#include "formula.h"

#include <gmpxx.h>

#include <string_view>
#include <vector>

// The wrong models students use for each model, each a count computed from
// the exercise's numbers, named by its error. A wrong answer that equals
// one of these counts tells which reasoning produced it.
namespace Practice {

// The errors a wrong model can show; the window gives each its heading
// ("Error of order", …) in the three languages.
enum class ErrorId {
    // Order counted where it does not matter, or forgotten where it does
    // (off by k! between arrangements and combinations).
    Order,
    // Repeats allowed where there are none, or forgotten where there are.
    Repetition,
    // Both at once: the kind that differs in order and in repetition.
    OrderAndRepetition,
    // Alike objects taken as different: n! for a word with repeated
    // letters, boxes^objects for identical objects.
    Alike,
    // n and k swapped: k^n, C(n + k − 1, n).
    Swapped,
    // A formula that divides by too few factorials.
    Incomplete,
    // The right formula at n ± 1 or k ± 1.
    OffByOne,
    // No counting model: n·k, n + k, 1 + 2 + … + n.
    NoModel,
};
inline constexpr int ErrorCount = 8;

// A stable name for files (the session's CSV): "order", "repetition",
// "order-and-repetition", "alike", "swapped", "incomplete", "off-by-one",
// "no-model".
std::string_view errorKey(ErrorId error);

struct WrongModel
{
    ErrorId error;
    Formula formula;
    mpz_class count;
};

// The exercise's wrong models, in the order of ErrorId (within an error in
// the order the comments of wrongmodels.cpp give). A wrong model whose
// count is the same as another of the same error is left out, and so is a
// model that makes no sense for the numbers (D(n, k) for k > n, a count of
// 0).
//
//   model                 order          repetition      both          other
//   simple arrangements   C(n,k)         n^k             C(n+k−1,k)    n!
//   arr. with repetition  C(n+k−1,k)     D(n,k)          C(n,k)        k^n
//   permutations          1              n^n             C(2n−1,n)
//   perm. with repetition C(2n−1,n)      n!              1
//   simple combinations   D(n,k)         C(n+k−1,k)      n^k           n!/k!
//   comb. with repetition n^k            C(n,k)          D(n,k)        C(n+k−1,n), (n+k−1)!/k!
//   anagrams (N letters,  —              r^N             —             alike N!; incomplete N!
//     r distinct)                                                      over some of the factorials
//   identical into boxes  D(n+k−1,k)     C(n,k)          D(n,k)        alike n^k; C(n+k−1,n);
//                                                                      (n+k−1)!/k!
//   distinct into boxes   C(n+k−1,k)     D(n,k)          C(n,k)        k^n
//
// and for every model but the anagrams the right formula at n ± 1 and k ± 1
// (off by one) and n·k, n + k, 1 + 2 + … + n (no model); for the anagrams
// N·r, N + r and 1 + 2 + … + N. The sum 1 + 2 + … + n is left out where
// k = 2: it is then C(n + 1, 2), a model of its own.
std::vector<WrongModel> wrongModels(const Exercise &exercise);

// Whether two wrong models of different errors, or a wrong model and the
// right count, have the same value: then a wrong answer could not be told
// apart, and the generator does not make the exercise.
bool hasCollision(const Exercise &exercise);

} // namespace Practice
