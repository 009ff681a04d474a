#include "wrongmodels.h"

#include <algorithm>
#include <array>

namespace Practice {
namespace {

// Past this many repeated letters, a word's incomplete formulas are only
// those that divide by one of the factorials or by all but one, instead of
// by every part of them (2^r − 2 formulas).
constexpr int MaxRepeatedLettersForSubsets = 8;

Formula falling(int n, int k)
{
    return {FormulaShape::Falling, {n, k}};
}

Formula power(int base, int exponent)
{
    return {FormulaShape::Power, {base, exponent}};
}

Formula factorial(int n)
{
    return {FormulaShape::Factorial, {n}};
}

Formula binomial(int n, int k)
{
    return {FormulaShape::Binomial, {n, k}};
}

Formula multiset(int n, int k)
{
    return {FormulaShape::Multiset, {n, k}};
}

Formula quotient(std::vector<int> numbers)
{
    return {FormulaShape::FactorialQuotient, std::move(numbers)};
}

class Catalogue
{
public:
    void add(ErrorId error, Formula formula)
    {
        // A formula of a number below its sense (n − 1 = 0, k − 1 = 0) is no
        // model a student uses.
        if (std::any_of(formula.numbers.begin(), formula.numbers.end(), [](int number) { return number < 1; }))
            return;
        mpz_class count = evaluate(formula);
        if (count == 0)
            return;
        const bool known = std::any_of(m_models.begin(), m_models.end(), [&](const WrongModel &model) {
            return model.error == error && model.count == count;
        });
        if (!known)
            m_models.push_back({error, std::move(formula), std::move(count)});
    }

    // The right formula one too many or too few in n and in k.
    void addOffByOne(Formula (*formula)(int, int), int n, int k)
    {
        add(ErrorId::OffByOne, formula(n + 1, k));
        add(ErrorId::OffByOne, formula(n - 1, k));
        add(ErrorId::OffByOne, formula(n, k + 1));
        add(ErrorId::OffByOne, formula(n, k - 1));
    }

    void addNoModel(int n, int k)
    {
        add(ErrorId::NoModel, {FormulaShape::Product, {n, k}});
        add(ErrorId::NoModel, {FormulaShape::Sum, {n, k}});
        // For pairs the sum 1 + 2 + … + n is C(n + 1, 2), a model of its
        // own (the pairs of n + 1, or of n with repetition): no error of
        // no model.
        if (k != 2)
            add(ErrorId::NoModel, {FormulaShape::Triangular, {n}});
    }

    std::vector<WrongModel> sorted()
    {
        std::stable_sort(m_models.begin(), m_models.end(),
                         [](const WrongModel &a, const WrongModel &b) { return a.error < b.error; });
        return std::move(m_models);
    }

private:
    std::vector<WrongModel> m_models;
};

// N! divided by the factorials of some of the repeated letters' counts, not
// all: each part that leaves out at least one.
void addIncompleteQuotients(Catalogue &catalogue, int letters, const std::vector<int> &multiplicities)
{
    std::vector<int> repeated;
    for (const int count : multiplicities)
        if (count > 1)
            repeated.push_back(count);
    const int r = int(repeated.size());
    if (r < 2)
        return;
    auto addPart = [&](auto keeps) {
        std::vector<int> numbers {letters};
        for (int i = 0; i < r; ++i)
            if (keeps(i))
                numbers.push_back(repeated[std::size_t(i)]);
        catalogue.add(ErrorId::Incomplete, quotient(std::move(numbers)));
    };
    if (r <= MaxRepeatedLettersForSubsets) {
        for (unsigned part = 1; part + 1 < (1u << r); ++part)
            addPart([part](int i) { return (part >> i) & 1u; });
        return;
    }
    for (int left = 0; left < r; ++left) {
        addPart([left](int i) { return i == left; });
        addPart([left](int i) { return i != left; });
    }
}

void addAnagramModels(Catalogue &catalogue, const Exercise &exercise)
{
    const int letters = exercise.n;
    const int distinct = exercise.k;
    catalogue.add(ErrorId::Repetition, power(distinct, letters));
    catalogue.add(ErrorId::Alike, factorial(letters));
    addIncompleteQuotients(catalogue, letters, exercise.multiplicities);
    catalogue.addNoModel(letters, distinct);
}

} // namespace

std::string_view errorKey(ErrorId error)
{
    static constexpr std::array<std::string_view, ErrorCount> Keys {
        "order", "repetition", "order-and-repetition", "alike", "swapped", "incomplete", "off-by-one", "no-model"};
    return Keys[std::size_t(error)];
}

std::vector<WrongModel> wrongModels(const Exercise &exercise)
{
    Catalogue catalogue;
    const int n = exercise.n;
    const int k = exercise.k;
    switch (exercise.model) {
    case Model::SimpleArrangements:
        catalogue.add(ErrorId::Order, binomial(n, k));
        catalogue.add(ErrorId::Repetition, power(n, k));
        catalogue.add(ErrorId::OrderAndRepetition, multiset(n, k));
        // n! left undivided by (n − k)!.
        catalogue.add(ErrorId::Incomplete, factorial(n));
        catalogue.addOffByOne(falling, n, k);
        break;
    case Model::ArrangementsWithRepetition:
    case Model::DistinctIntoBoxes:
        catalogue.add(ErrorId::Order, multiset(n, k));
        catalogue.add(ErrorId::Repetition, falling(n, k));
        catalogue.add(ErrorId::OrderAndRepetition, binomial(n, k));
        catalogue.add(ErrorId::Swapped, power(k, n));
        catalogue.addOffByOne(power, n, k);
        break;
    case Model::Permutations:
        catalogue.add(ErrorId::Order, binomial(n, n));
        catalogue.add(ErrorId::Repetition, power(n, n));
        catalogue.add(ErrorId::OrderAndRepetition, multiset(n, n));
        catalogue.add(ErrorId::OffByOne, factorial(n + 1));
        catalogue.add(ErrorId::OffByOne, factorial(n - 1));
        break;
    case Model::PermutationsWithRepetition:
        catalogue.add(ErrorId::Order, multiset(n, n));
        catalogue.add(ErrorId::Repetition, factorial(n));
        catalogue.add(ErrorId::OrderAndRepetition, binomial(n, n));
        catalogue.addOffByOne(power, n, n);
        break;
    case Model::SimpleCombinations:
        catalogue.add(ErrorId::Order, falling(n, k));
        catalogue.add(ErrorId::Repetition, multiset(n, k));
        catalogue.add(ErrorId::OrderAndRepetition, power(n, k));
        catalogue.add(ErrorId::Incomplete, quotient({n, k}));
        catalogue.addOffByOne(binomial, n, k);
        break;
    case Model::CombinationsWithRepetition:
    case Model::IdenticalIntoBoxes:
        if (exercise.model == Model::CombinationsWithRepetition) {
            catalogue.add(ErrorId::Order, power(n, k));
        } else {
            // The objects ordered among themselves: the places of the k
            // objects among the n + k − 1 objects and bars, in order.
            catalogue.add(ErrorId::Order, falling(n + k - 1, k));
            catalogue.add(ErrorId::Alike, power(n, k));
        }
        catalogue.add(ErrorId::Repetition, binomial(n, k));
        catalogue.add(ErrorId::OrderAndRepetition, falling(n, k));
        catalogue.add(ErrorId::Swapped, binomial(n + k - 1, n));
        catalogue.add(ErrorId::Incomplete, quotient({n + k - 1, k}));
        catalogue.addOffByOne(multiset, n, k);
        break;
    case Model::Anagrams:
        addAnagramModels(catalogue, exercise);
        return catalogue.sorted();
    }
    catalogue.addNoModel(n, k);
    return catalogue.sorted();
}

bool hasCollision(const Exercise &exercise)
{
    const std::vector<WrongModel> models = wrongModels(exercise);
    std::vector<mpz_class> counts {exercise.count};
    for (const WrongModel &model : models)
        counts.push_back(model.count);
    std::sort(counts.begin(), counts.end());
    return std::adjacent_find(counts.begin(), counts.end()) != counts.end();
}

} // namespace Practice
