/*
 * Checks the session machinery: the SessionRandom generator, the class codes that pack
 * SessionSettings into a fixed-length string and read them back, generateSession, the collision
 * check, the context tables, and the CSV record and summary of attempts. Alongside the core's
 * results, WrongAnswers recomputes each exercise's right count and every wrong answer's value from
 * textbook formulas, so generated sessions are checked against an independent count. Several tests
 * chain settings to code, code back to settings and settings to exercises, so a change in one step
 * shows up in more than one test.
 */
#include "practice/session.h"

#include <QTest>

#include <map>
#include <set>

using namespace Practice;

// Registering the enum lets ClassCodeFault serve as a QTest data column.
Q_DECLARE_METATYPE(ClassCodeFault)

class TestPracticeSession : public QObject
{
    Q_OBJECT

private slots:
    void splitMix64AsPublished();
    void rangeRejectsTheUnevenDraws();
    void codeGivesBackItsSettings_data();
    void codeGivesBackItsSettings();
    void badCodes_data();
    void badCodes();
    void fixedCodeSession();
    void collisions_data();
    void collisions();
    void thousandCodesTellEveryErrorApart();
    void everyContextMakesExercisesAtItsLevels();
    void csvRecordAndSummary();
};

namespace {

// The test's own counts, by the textbook formulas, to check the core's.
mpz_class factorial(int n)
{
    // Gives 1 for any n below 2, so 0! = 1 and a negative argument never divides by zero later.
    mpz_class value = 1;
    for (int i = 2; i <= n; ++i)
        value *= i;
    return value;
}

mpz_class choose(int n, int k)
{
    // Returns 0 when k exceeds n, so choose(3,5) is 0, as the core's C(3,5) is in the answer
    // tests.
    return k > n ? mpz_class(0) : mpz_class(factorial(n) / (factorial(k) * factorial(n - k)));
}

mpz_class arrange(int n, int k)
{
    return k > n ? mpz_class(0) : mpz_class(factorial(n) / factorial(n - k));
}

// An exponent of 0 or less leaves the value at 1.
mpz_class power(int base, int exponent)
{
    mpz_class value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= base;
    return value;
}

mpz_class withRepeats(int n, int k)
{
    // Worked example: withRepeats(5,3) = choose(7,3) = 35, the scoops count.
    return choose(n + k - 1, k);
}

// The wrong answers of each error, written from the list of errors: order
// (off by k!, or the unordered kind), repetition, both, alike, n and k
// swapped, a formula divided too little, one too many or too few, and no
// model (n·k, n + k, and 1 + … + n except for pairs, where it is
// C(n + 1, 2)). A formula of a number below 1, or a count of 0, is no
// answer anyone gives.
struct WrongAnswers
{
    // The count the exercise should have; collisions() reports every error whose value equals it.
    mpz_class right;
    // Values map to sets of error names, so a value added twice under one error stays single,
    // while two errors on one value leave a set of size 2.
    std::map<mpz_class, std::set<QString>> errorsByValue;

    void add(const QString &error, const mpz_class &value, std::initializer_list<int> numbers = {})
    {
        // numbers lists the changed n or k of a lower variant. If any is below 1 the whole value
        // is dropped, so count(n − 1, k) with n 1 is never recorded.
        for (const int number : numbers)
            if (number < 1)
                return;
        // A zero count, such as choose with k above n, is not a plausible answer and is skipped.
        if (value != 0)
            errorsByValue[value].insert(error);
    }

    // The values two errors share, or the right count with an error.
    QStringList collisions() const
    {
        QStringList found;
        // Worked example, D(3,2): right is 6, "both" adds withRepeats(3,2) = 6, and no model adds
        // 3·2 = 6. errorsByValue[6] is {both, none}, reported as "6: both+none".
        for (const auto &[value, errors] : errorsByValue)
            if (errors.size() > 1 || value == right)
                found << QString::fromStdString(value.get_str()) + ": " + QStringList(errors.begin(), errors.end()).join('+');
        return found;
    }
};

WrongAnswers wrongAnswersOf(const Exercise &exercise)
{
    WrongAnswers answers;
    const int n = exercise.n;
    const int k = exercise.k;
    // count is the right count's own function. The four calls shift n or k by one each way. For
    // the committee (10,3) they give 165, 84, 210 and 45.
    auto offByOne = [&](auto count) {
        answers.add("off", count(n + 1, k));
        answers.add("off", count(n - 1, k), {n - 1});
        answers.add("off", count(n, k + 1));
        answers.add("off", count(n, k - 1), {k - 1});
    };
    // For (10,3) this adds 30, 13 and 55, matching the no-model rows of the diagnosis test.
    auto noModel = [&](int a, int b) {
        answers.add("none", mpz_class(a) * b);
        answers.add("none", mpz_class(a) + b);
        // With b equal to 2 the triangular number a(a+1)/2 equals C(a+1,2), so it is left out. For
        // C(5,2), choose's off-by-one already supplies that 15.
        if (b != 2)
            answers.add("none", mpz_class(a) * (a + 1) / 2);
    };
    // Each case sets right first and then adds the model's wrong values. The two shared cases use
    // one formula for two models.
    switch (exercise.model) {
    case Model::SimpleArrangements:
        answers.right = arrange(n, k);
        answers.add("order", choose(n, k));
        answers.add("repetition", power(n, k));
        answers.add("both", withRepeats(n, k));
        answers.add("incomplete", factorial(n));
        offByOne(arrange);
        noModel(n, k);
        break;
    case Model::ArrangementsWithRepetition:
    case Model::DistinctIntoBoxes:
        answers.right = power(n, k);
        answers.add("order", withRepeats(n, k));
        answers.add("repetition", arrange(n, k));
        answers.add("both", choose(n, k));
        // For 4 letters into 3 mailboxes, power(4,3) = 64, the swapped row of the diagnosis test.
        answers.add("swapped", power(k, n));
        offByOne(power);
        noModel(n, k);
        break;
    case Model::Permutations:
        answers.right = factorial(n);
        // With all n items used, forgetting the order leaves a single selection, so the order
        // error's value is 1. k plays no part in this case.
        answers.add("order", 1);
        answers.add("repetition", power(n, n));
        answers.add("both", withRepeats(n, n));
        answers.add("off", factorial(n + 1));
        answers.add("off", factorial(n - 1), {n - 1});
        noModel(n, n);
        break;
    case Model::PermutationsWithRepetition:
        answers.right = power(n, n);
        answers.add("order", withRepeats(n, n));
        answers.add("repetition", factorial(n));
        answers.add("both", 1);
        answers.add("off", power(n + 1, n));
        answers.add("off", power(n - 1, n), {n - 1});
        answers.add("off", power(n, n + 1));
        answers.add("off", power(n, n - 1), {n - 1});
        noModel(n, n);
        break;
    case Model::SimpleCombinations:
        answers.right = choose(n, k);
        answers.add("order", arrange(n, k));
        answers.add("repetition", withRepeats(n, k));
        answers.add("both", power(n, k));
        answers.add("incomplete", factorial(n) / factorial(k));
        offByOne(choose);
        noModel(n, k);
        break;
    case Model::CombinationsWithRepetition:
    case Model::IdenticalIntoBoxes:
        answers.right = withRepeats(n, k);
        // Only IdenticalIntoBoxes adds "alike", for 4 sweets among 3 children 3^4 = 81, and counts
        // its order error as arrange(n+k−1, k).
        if (exercise.model == Model::CombinationsWithRepetition) {
            answers.add("order", power(n, k));
        } else {
            answers.add("order", arrange(n + k - 1, k));
            answers.add("alike", power(n, k));
        }
        answers.add("repetition", choose(n, k));
        answers.add("both", arrange(n, k));
        answers.add("swapped", choose(n + k - 1, n));
        answers.add("incomplete", factorial(n + k - 1) / factorial(k));
        offByOne(withRepeats);
        noModel(n, k);
        break;
    case Model::Anagrams: {
        std::vector<int> repeated;
        mpz_class below = 1;
        // below is the product of every letter's factorial. repeated keeps only the counts above
        // 1, since 1! divides nothing.
        for (const int count : exercise.multiplicities) {
            below *= factorial(count);
            if (count > 1)
                repeated.push_back(count);
        }
        answers.right = factorial(n) / below;
        // k is the number of distinct letters, 3 for BANANA as the CSV test shows, so the
        // repetition value is 3^6 = 729.
        answers.add("repetition", power(k, n));
        answers.add("alike", factorial(n));
        // Every part of the repeated letters' factorials but none and all.
        const unsigned parts = 1u << repeated.size();
        for (unsigned part = 1; repeated.size() > 1 && part + 1 < parts; ++part) {
            mpz_class value = factorial(n);
            for (std::size_t i = 0; i < repeated.size(); ++i)
                if (part & (1u << i))
                    value /= factorial(repeated[i]);
            answers.add("incomplete", value);
        }
        noModel(n, k);
        break;
    }
    }
    return answers;
}

QString describe(const Exercise &exercise)
{
    // Used only as the failure message, so a failing exercise can be reproduced from its numbers.
    return QString("model %1 context %2 n %3 k %4 %5")
        .arg(int(exercise.model))
        .arg(int(exercise.context))
        .arg(exercise.n)
        .arg(exercise.k)
        .arg(QString::fromStdString(exercise.word));
}

} // namespace

// The first outputs of SplitMix64 from seeds 0 and 1234567, as its
// reference implementation gives them.
void TestPracticeSession::splitMix64AsPublished()
{
    SessionRandom fromZero(0);
    // Each next() advances the state, so these values are only expected in this order from one
    // object.
    QCOMPARE(fromZero.next(), std::uint64_t(16294208416658607535u));
    QCOMPARE(fromZero.next(), std::uint64_t(7960286522194355700u));
    QCOMPARE(fromZero.next(), std::uint64_t(487617019471545679u));
    SessionRandom fromSeed(1234567);
    QCOMPARE(fromSeed.next(), std::uint64_t(6457827717110365317u));
    QCOMPARE(fromSeed.next(), std::uint64_t(3203168211198807973u));
}

// From seed 42 the draws are 0xbdd732262feb6e95, 0x28efe333b266f103,
// 0x47526757130f9f52, 0x581ce1ff0e4ae394, 0x09bc585a244823f2,
// 0xde4431fa3c80db06. For a range of 2^63 + 1 values the draws below
// 2^63 − 1 are turned away: the second value comes from the sixth draw.
void TestPracticeSession::rangeRejectsTheUnevenDraws()
{
    SessionRandom dice(42);
    std::vector<std::uint64_t> rolls;
    // The expected sequence depends both on the draws and on which ones are turned away, so it
    // pins the reduction as well as the generator.
    for (int i = 0; i < 8; ++i)
        rolls.push_back(dice.below(6));
    QCOMPARE(rolls, (std::vector<std::uint64_t> {1, 1, 0, 0, 4, 0, 1, 2}));

    SessionRandom wide(42);
    const std::uint64_t bound = (std::uint64_t(1) << 63) + 1;
    // The first draw is at least 2^63 − 1 and below twice the bound, so the value kept is the draw
    // minus the bound.
    QCOMPARE(wide.below(bound), std::uint64_t(0xbdd732262feb6e95u) - bound);
    QCOMPARE(wide.below(bound), std::uint64_t(0xde4431fa3c80db06u) - bound);

    SessionRandom one(7);
    // A range of one value must give 0.
    QCOMPARE(one.below(1), std::uint64_t(0));
}

void TestPracticeSession::codeGivesBackItsSettings_data()
{
    QTest::addColumn<int>("models");
    QTest::addColumn<bool>("larger");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("seed");

    // 0x1FF sets the nine low bits, which the row name calls every model. MaxSessionSeed is the
    // largest seed accepted.
    QTest::newRow("every model, small, 10, seed 0") << 0x1FF << false << 10 << 0;
    QTest::newRow("one model, larger, 1, last seed") << 0x001 << true << 1 << MaxSessionSeed;
    QTest::newRow("anagrams and boxes, 32 exercises") << 0x1C0 << false << 32 << 12345;
    QTest::newRow("the last model alone") << 0x100 << true << 7 << 1;
}

void TestPracticeSession::codeGivesBackItsSettings()
{
    QFETCH(int, models);
    QFETCH(bool, larger);
    QFETCH(int, count);
    QFETCH(int, seed);
    // Brace order: model mask, level, exercise count, seed.
    const SessionSettings settings {std::uint16_t(models), larger ? Level::Larger : Level::Small, count, seed};
    QVERIFY(isValid(settings));
    const std::string code = classCode(settings);
    QCOMPARE(int(code.size()), ClassCodeLength);
    for (const char c : code)
        QVERIFY(ClassCodeAlphabet.find(c) != std::string_view::npos);

    const ReadClassCode read = readClassCode(QString::fromStdString(code).toStdU32String());
    QCOMPARE(read.fault, ClassCodeFault::None);
    QVERIFY(read.settings == settings);
    // The same code in lower case with blanks around it must give the same settings, so reading
    // trims and ignores case.
    const ReadClassCode lower = readClassCode((" " + QString::fromStdString(code).toLower() + " ").toStdU32String());
    QCOMPARE(lower.fault, ClassCodeFault::None);
    QVERIFY(lower.settings == settings);
}

void TestPracticeSession::badCodes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<ClassCodeFault>("fault");
    QTest::addColumn<int>("place");

    QTest::newRow("empty") << "  " << ClassCodeFault::Empty << -1;
    QTest::newRow("five characters") << "ABCDE" << ClassCodeFault::WrongLength << -1;
    QTest::newRow("seven characters") << "ABCDEFG" << ClassCodeFault::WrongLength << -1;
    // The place is the code-point index of the first rejected character, so the É in the accented
    // row is at 4.
    QTest::newRow("a zero") << "AB0DEF" << ClassCodeFault::UnknownCharacter << 2;
    QTest::newRow("a one") << "1BCDEF" << ClassCodeFault::UnknownCharacter << 0;
    QTest::newRow("an O") << "ABCDEO" << ClassCodeFault::UnknownCharacter << 5;
    QTest::newRow("an I in lower case") << "ABiDEF" << ClassCodeFault::UnknownCharacter << 2;
    QTest::newRow("an accented letter") << QStringLiteral("ABCDÉF") << ClassCodeFault::UnknownCharacter << 4;
    // classCode builds this code from an empty model mask without refusing it. Reading then
    // accepts every character and reports NoModel with no place.
    QTest::newRow("no model chosen")
        << QString::fromStdString(classCode({0, Level::Small, 10, 77})) << ClassCodeFault::NoModel << -1;
}

void TestPracticeSession::badCodes()
{
    QFETCH(QString, typed);
    QFETCH(ClassCodeFault, fault);
    QFETCH(int, place);
    const ReadClassCode read = readClassCode(typed.toStdU32String());
    QCOMPARE(read.fault, fault);
    QCOMPARE(read.place, place);
}

// The session of one code, written out: the same on every machine and
// build. The counts were worked out apart with Python's exact integers.
void TestPracticeSession::fixedCodeSession()
{
    // The code is accepted in lower case. The table below pins generateSession's output for these
    // settings, so any change to the generator, the draws or the order of choices changes a row.
    const ReadClassCode read = readClassCode(U"yzfm5y");
    QCOMPARE(read.fault, ClassCodeFault::None);
    QCOMPARE(read.settings.models, std::uint16_t(0x1FF));
    QCOMPARE(read.settings.level, Level::Small);
    QCOMPARE(read.settings.exerciseCount, 10);
    QCOMPARE(read.settings.seed, 2026);

    struct Expected
    {
        Model model;
        ContextId context;
        int n;
        int k;
        const char *word;
        const char *count;
    };
    // n and k are listed as stored. For example, IdenticalIntoBoxes with 4 and 6 gives
    // withRepeats(4,6) = C(9,6) = 84.
    const std::vector<Expected> expected {
        {Model::CombinationsWithRepetition, ContextId::FruitBasket, 5, 4, "", "70"},  // C(8, 4)
        {Model::Permutations, ContextId::Queue, 4, 4, "", "24"},                      // 4!
        {Model::PermutationsWithRepetition, ContextId::GamesForChildren, 4, 4, "", "256"}, // 4^4
        {Model::Anagrams, ContextId::WordLetters, 6, 4, "ALPACA", "120"},             // 6!/3!
        {Model::ArrangementsWithRepetition, ContextId::CombinationLock, 4, 3, "", "64"}, // 4^3
        {Model::SimpleCombinations, ContextId::PizzaToppings, 6, 4, "", "15"},        // C(6, 4)
        {Model::DistinctIntoBoxes, ContextId::GuestsIntoRooms, 3, 4, "", "81"},       // 3^4
        {Model::SimpleArrangements, ContextId::RacePodium, 6, 3, "", "120"},          // 6·5·4
        {Model::IdenticalIntoBoxes, ContextId::SweetsToChildren, 4, 6, "", "84"},     // C(9, 6)
        {Model::PermutationsWithRepetition, ContextId::QuizAnswers, 4, 4, "", "256"}, // 4^4
    };
    const std::vector<Exercise> session = generateSession(read.settings);
    QCOMPARE(session.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(session[i].model, expected[i].model);
        QCOMPARE(session[i].context, expected[i].context);
        QCOMPARE(session[i].n, expected[i].n);
        QCOMPARE(session[i].k, expected[i].k);
        QCOMPARE(session[i].word, std::string(expected[i].word));
        QCOMPARE(session[i].count.get_str(), std::string(expected[i].count));
    }
}

// The cases whose wrong answers could not be told apart, and
// cases whose could.
void TestPracticeSession::collisions_data()
{
    // The model column is an int and collisions() turns it back with Model(model).
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("collides");

    QTest::newRow("D(3,2) = C(4,2) = 6: order and repetition both give 6")
        << int(Model::SimpleArrangements) << 3 << 2 << true;
    QTest::newRow("C(5,2) = 5·2 = 10: no model gives the right count") << int(Model::SimpleCombinations) << 5 << 2
                                                                       << true;
    QTest::newRow("C(5,3) with repeats: C(6,2) = 5·3 = 15") << int(Model::CombinationsWithRepetition) << 5 << 3
                                                            << true;
    QTest::newRow("podium of 3 from 8: C(8,3) = D(8,2) = 56") << int(Model::SimpleArrangements) << 8 << 3 << true;
    QTest::newRow("committee of 3 from 10 tells every error apart") << int(Model::SimpleCombinations) << 10 << 3
                                                                    << false;
    QTest::newRow("PIN of 4 digits tells every error apart") << int(Model::ArrangementsWithRepetition) << 10 << 4
                                                             << false;
    QTest::newRow("4 letters into 3 mailboxes") << int(Model::DistinctIntoBoxes) << 3 << 4 << false;
}

void TestPracticeSession::collisions()
{
    QFETCH(int, model);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(bool, collides);
    const Exercise exercise = *makeExercise(Model(model), n, k);
    // The core's hasCollision and the test's own WrongAnswers must agree on every row.
    QCOMPARE(hasCollision(exercise), collides);
    QCOMPARE(wrongAnswersOf(exercise).collisions().isEmpty(), !collides);
}

// A thousand codes of both levels and every choice of models: every
// exercise's right count is the textbook's, and no two errors, nor an
// error and the right count, share a value.
void TestPracticeSession::thousandCodesTellEveryErrorApart()
{
    int exercises = 0;
    for (int code = 0; code < 1000; ++code) {
        SessionSettings settings;
        // 1 + (code·37) mod 0x1FF lies between 1 and 0x1FF, so at least one model is always
        // chosen. For example, code 14 gives 1 + 518 mod 511 = 8.
        settings.models = std::uint16_t(1 + (code * 37) % 0x1FF);
        settings.level = code % 2 ? Level::Larger : Level::Small;
        // The count runs from 1 to MaxSessionExercises and the seed from 0 to MaxSessionSeed, both
        // within range by the modulo.
        settings.exerciseCount = 1 + code % MaxSessionExercises;
        settings.seed = (code * 7919) % (MaxSessionSeed + 1);
        // The settings pass through classCode and readClassCode before generation, so the round
        // trip is tested as well.
        const std::vector<Exercise> session = generateSession(readClassCode(QString::fromStdString(classCode(settings)).toStdU32String()).settings);
        QCOMPARE(int(session.size()), settings.exerciseCount);
        for (const Exercise &exercise : session) {
            QVERIFY2(settings.chooses(exercise.model), qPrintable(describe(exercise)));
            const WrongAnswers answers = wrongAnswersOf(exercise);
            QVERIFY2(exercise.count == answers.right, qPrintable(describe(exercise)));
            const QStringList collisions = answers.collisions();
            QVERIFY2(collisions.isEmpty(), qPrintable(describe(exercise) + ": " + collisions.join(", ")));
            // At the small level the count stays at 720 or below, and n at 12 or below for
            // anagrams, 6 or below otherwise.
            if (settings.level == Level::Small) {
                QVERIFY2(exercise.count <= 720, qPrintable(describe(exercise)));
                QVERIFY2(exercise.model == Model::Anagrams ? exercise.n <= 12 : exercise.n <= 6,
                         qPrintable(describe(exercise)));
            }
            ++exercises;
        }
    }
    // Sessions sum to the requested counts, so more than 10000 exercises shows the loop ran over
    // most of its range.
    QVERIFY(exercises > 10000);
}

// A context with numbers at a level has exercises there: no dead entry in
// the table of contexts, and at least three contexts for every model.
void TestPracticeSession::everyContextMakesExercisesAtItsLevels()
{
    for (int m = 0; m < ModelCount; ++m) {
        const std::vector<ContextId> contexts = contextsOf(Model(m));
        QVERIFY2(contexts.size() >= 3, qPrintable(QString::number(m)));
        for (const Level level : {Level::Small, Level::Larger}) {
            int withExercises = 0;
            for (const ContextId context : contexts) {
                const ContextTraits &traits = traitsOf(context);
                // A context has numbers at a level when its traits list is non-empty for that
                // level, and it must then yield candidates, and yield none otherwise.
                const bool hasNumbers = !(level == Level::Small ? traits.smallN : traits.largerN).empty();
                const bool made = !candidateExercises(context, level).empty();
                QVERIFY2(hasNumbers == made, qPrintable(QString("context %1").arg(int(context))));
                // The bool adds as 0 or 1.
                withExercises += made;
            }
            QVERIFY2(withExercises >= 1, qPrintable(QString("model %1").arg(m)));
        }
    }
}

void TestPracticeSession::csvRecordAndSummary()
{
    // The word is given in lower case, yet the CSV field shows it in upper case.
    const Exercise banana = *makeWordExercise("banana");
    const Answer answer = readAnswer(U"720");
    const AttemptRecord alike = recordAttempt(3, banana, U"720", diagnose(banana, answer));
    // The seven fields are the attempt number, the exercise, n, k, the typed text, the verdict,
    // and the errors joined by +.
    QCOMPARE(csvFields(alike),
             (std::array<std::u32string, 7> {U"3", U"anagrams BANANA", U"6", U"3", U"720", U"wrong-model", U"alike"}));

    const Exercise scoops = *makeExercise(Model::CombinationsWithRepetition, 5, 3);
    const AttemptRecord two = recordAttempt(4, scoops, U"15", diagnose(scoops, readAnswer(U"15")));
    QCOMPARE(csvFields(two), (std::array<std::u32string, 7> {U"4", U"combinations-with-repetition", U"5", U"3", U"15",
                                                             U"wrong-model", U"off-by-one+no-model"}));
    const AttemptRecord typedWithSigns =
        recordAttempt(5, scoops, U"C(7,3)\u00B71", diagnose(scoops, readAnswer(U"C(7,3)\u00B71")));
    QCOMPARE(csvFields(typedWithSigns)[4], std::u32string(U"C(7,3)\u00B71"));
    QCOMPARE(csvFields(typedWithSigns)[5], std::u32string(U"right"));

    // Of three attempts one is right. The two wrong-model ones name three errors, each counted
    // once, and no attempt is NotRecognised.
    const SessionSummary summary = summarise({alike, two, typedWithSigns});
    QCOMPARE(summary.right, 1);
    QCOMPARE(summary.byError[std::size_t(ErrorId::Alike)], 1);
    QCOMPARE(summary.byError[std::size_t(ErrorId::OffByOne)], 1);
    QCOMPARE(summary.byError[std::size_t(ErrorId::NoModel)], 1);
    QCOMPARE(summary.byError[std::size_t(ErrorId::Order)], 0);
    QCOMPARE(summary.notRecognised, 0);
}

// QTEST_GUILESS_MAIN creates a QCoreApplication without GUI support.
QTEST_GUILESS_MAIN(TestPracticeSession)
#include "tst_practicesession.moc"
