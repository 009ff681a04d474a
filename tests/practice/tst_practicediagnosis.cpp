/*
 * Checks two functions. diagnose compares a read Answer with an Exercise and returns a Verdict,
 * the ErrorIds it names and the models behind them; showsRightFormula judges the answer's form on
 * its own. Each row builds its exercise through exerciseOf, reads the typed text with readAnswer
 * and requires the read to succeed before judging, so these tests never pass a refused answer on.
 * The verdict rows expect WrongModel together with a list of errors, while Right, WrongArithmetic
 * and NotRecognised come with an empty list.
 */
#include "practice/diagnosis.h"

#include <QTest>

using namespace Practice;

// These registrations let Model, Verdict and the error vector serve as QTest data columns.
Q_DECLARE_METATYPE(Model)
Q_DECLARE_METATYPE(Verdict)
Q_DECLARE_METATYPE(std::vector<ErrorId>)

class TestPracticeDiagnosis : public QObject
{
    Q_OBJECT

private slots:
    void verdict_data();
    void verdict();
    void rightFormulaForm_data();
    void rightFormulaForm();
    void twoErrorsNameTheirModels();
};

namespace {

// The exercise of a row: a word for the anagrams, else the model's n and k.
Exercise exerciseOf(Model model, int n, int k, const QString &word)
{
    // For anagrams only the word is used and n and k are ignored, which is why those rows pass 0
    // and 0.
    const std::optional<Exercise> exercise =
        model == Model::Anagrams ? makeWordExercise(word.toStdString()) : makeExercise(model, n, k);
    // qFatal aborts the whole test run, so a row whose numbers make no exercise stops the run at
    // once instead of being diagnosed against nothing.
    if (!exercise)
        qFatal("no exercise for the row");
    return *exercise;
}

// errors defaults to empty, which is the expected list for Right, WrongArithmetic and
// NotRecognised rows.
void addRow(const char *name, Model model, int n, int k, const QString &word, const QString &answer, Verdict verdict,
            std::vector<ErrorId> errors = {})
{
    // The streamed values must follow the column order declared in verdict_data; QTest matches
    // them by position.
    QTest::newRow(name) << model << n << k << word << answer << verdict << errors;
}

} // namespace

// Every wrong value was computed apart with Python's exact integers
// (math.comb, math.perm, math.factorial, **).
void TestPracticeDiagnosis::verdict_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<std::vector<ErrorId>>("errors");

    const Model committee = Model::SimpleCombinations; // 3 from 10: 120
    // Worked values for the committee (n 10, k 3, right count 120): 720 = 10·9·8 keeps the order,
    // 220 = C(12,3) counts with repeats, 1000 = 10^3 does both, and 604800 = 10!/3! divides too
    // little.
    addRow("committee of 3 from 10, 120 is right", committee, 10, 3, {}, "120", Verdict::Right);
    addRow("committee, C(10,3) is right", committee, 10, 3, {}, "C(10,3)", Verdict::Right);
    addRow("committee, 720 counts the order", committee, 10, 3, {}, "720", Verdict::WrongModel, {ErrorId::Order});
    addRow("committee, 220 = C(12,3) allows repeats", committee, 10, 3, {}, "220", Verdict::WrongModel,
           {ErrorId::Repetition});
    addRow("committee, C(12,3) typed as an expression", committee, 10, 3, {}, "C(12,3)", Verdict::WrongModel,
           {ErrorId::Repetition});
    addRow("committee, 1,000 = 10^3 order and repeats", committee, 10, 3, {}, "1,000", Verdict::WrongModel,
           {ErrorId::OrderAndRepetition});
    addRow("committee, 604800 = 10!/3! divides by 3! alone", committee, 10, 3, {}, "604800", Verdict::WrongModel,
           {ErrorId::Incomplete});
    addRow("committee, 165 = C(11,3)", committee, 10, 3, {}, "165", Verdict::WrongModel, {ErrorId::OffByOne});
    addRow("committee, 45 = C(10,2)", committee, 10, 3, {}, "45", Verdict::WrongModel, {ErrorId::OffByOne});
    addRow("committee, 30 = 10·3", committee, 10, 3, {}, "30", Verdict::WrongModel, {ErrorId::NoModel});
    addRow("committee, 55 = 1 + … + 10", committee, 10, 3, {}, "55", Verdict::WrongModel, {ErrorId::NoModel});
    // 10*9*8/5 evaluates to 144, a value no listed error gives, yet the row expects
    // WrongArithmetic rather than NotRecognised, as the row name puts it.
    addRow("committee, 10*9*8/5 right formula, 3! taken for 5", committee, 10, 3, {}, "10*9*8/5",
           Verdict::WrongArithmetic);
    // 121 is one more than the right count, and the row expects it to match no model.
    addRow("committee, 121 not recognised", committee, 10, 3, {}, "121", Verdict::NotRecognised);

    const Model pin = Model::ArrangementsWithRepetition; // 4 digits of 10: 10000
    addRow("4-digit PIN with repeats, 10 000 is right", pin, 10, 4, {}, "10 000", Verdict::Right);
    addRow("PIN, 5040 forbids repeats", pin, 10, 4, {}, "5040", Verdict::WrongModel, {ErrorId::Repetition});
    addRow("PIN, 715 = C(13,4) forgets the order", pin, 10, 4, {}, "715", Verdict::WrongModel, {ErrorId::Order});
    addRow("PIN, 210 = C(10,4) both", pin, 10, 4, {}, "210", Verdict::WrongModel, {ErrorId::OrderAndRepetition});
    // 1,048,576 = 4^10 has n and k swapped. It is typed with full stops as group separators, the
    // form the answer tests accept.
    addRow("PIN, 1.048.576 = 4^10 swapped", pin, 10, 4, {}, "1.048.576", Verdict::WrongModel, {ErrorId::Swapped});
    addRow("PIN, 1000 = 10^3 one digit short", pin, 10, 4, {}, "1000", Verdict::WrongModel, {ErrorId::OffByOne});
    // 10*10*10*11 = 11000 matches no model. rightFormulaForm expects it to fail the form rule as
    // well, so the verdict is NotRecognised.
    addRow("PIN, 10*10*10*11 right formula written out wrong", pin, 10, 4, {}, "10*10*10*11", Verdict::NotRecognised);

    // BANANA worked: 6! = 720 divided by 3!·2! for the repeated letters gives 720/12 = 60.
    addRow("BANANA, 60 is right", Model::Anagrams, 0, 0, "BANANA", "60", Verdict::Right);
    addRow("BANANA, 720 takes the alike letters as different", Model::Anagrams, 0, 0, "BANANA", "720",
           Verdict::WrongModel, {ErrorId::Alike});
    addRow("BANANA, 120 = 6!/3! forgets the N's", Model::Anagrams, 0, 0, "BANANA", "120", Verdict::WrongModel,
           {ErrorId::Incomplete});
    addRow("BANANA, 729 = 3^6", Model::Anagrams, 0, 0, "BANANA", "729", Verdict::WrongModel, {ErrorId::Repetition});
    // 6!/(3!*3) = 40. The value is wrong, but the row expects WrongArithmetic, not NotRecognised.
    addRow("BANANA, 6!/(3!*3) right formula, 2! taken for 3", Model::Anagrams, 0, 0, "BANANA", "6!/(3!*3)",
           Verdict::WrongArithmetic);

    const Model scoops = Model::CombinationsWithRepetition; // 3 scoops of 5 flavours: 35
    // For 3 scoops of 5 flavours the right count is C(7,3) = 35. 10 = C(5,3) drops the repeats,
    // 125 = 5^3 keeps the order, and 60 = 5·4·3 does both.
    addRow("3 scoops from 5 flavours with repeats, 10 forbids repeats", scoops, 5, 3, {}, "10", Verdict::WrongModel,
           {ErrorId::Repetition});
    addRow("scoops, 125 = 5^3 counts the order", scoops, 5, 3, {}, "125", Verdict::WrongModel, {ErrorId::Order});
    addRow("scoops, 60 = D(5,3) both", scoops, 5, 3, {}, "60", Verdict::WrongModel, {ErrorId::OrderAndRepetition});
    addRow("scoops, 21 = C(7,5) swapped", scoops, 5, 3, {}, "21", Verdict::WrongModel, {ErrorId::Swapped});
    addRow("scoops, 840 = 7!/3!", scoops, 5, 3, {}, "840", Verdict::WrongModel, {ErrorId::Incomplete});
    // 15 is both C(6,2), with k one lower in C(n+k−1, k), and 5·3. QCOMPARE on the vector checks
    // the order too, so OffByOne must come before NoModel.
    addRow("scoops, 15 = C(6,2) and 5·3: two errors", scoops, 5, 3, {}, "15", Verdict::WrongModel,
           {ErrorId::OffByOne, ErrorId::NoModel});

    const Model mailboxes = Model::DistinctIntoBoxes; // 4 letters into 3 mailboxes: 81
    // n is 3 mailboxes and k is 4 letters, giving 3^4 = 81. 64 = 4^3 swaps them.
    addRow("4 letters into 3 mailboxes, 64 = 4^3 swapped", mailboxes, 3, 4, {}, "64", Verdict::WrongModel,
           {ErrorId::Swapped});
    addRow("mailboxes, 15 = C(6,4) takes the letters alike", mailboxes, 3, 4, {}, "15", Verdict::WrongModel,
           {ErrorId::Order});
    // An expression whose value is the right count, here 3^4 = 81, is judged Right just like the
    // plain number.
    addRow("mailboxes, 3^4 is right", mailboxes, 3, 4, {}, "3^4", Verdict::Right);

    const Model sweets = Model::IdenticalIntoBoxes; // 4 sweets among 3 children: 15
    // The sweets take n 3 and k 4, giving C(6,4) = 15. 81 treats the alike sweets as distinct, and
    // 20 = C(6,3) swaps the roles.
    addRow("4 alike sweets among 3 children, 81 = 3^4 alike taken as different", sweets, 3, 4, {}, "81",
           Verdict::WrongModel, {ErrorId::Alike});
    addRow("sweets, 20 = C(6,3) swapped", sweets, 3, 4, {}, "20", Verdict::WrongModel, {ErrorId::Swapped});

    // 5 books: right 5! = 120. 3125 = 5^5 allows repeats and 24 = 4! uses one book fewer.
    addRow("5 books, 3125 = 5^5", Model::Permutations, 5, 5, {}, "3125", Verdict::WrongModel, {ErrorId::Repetition});
    addRow("5 books, 24 = 4!", Model::Permutations, 5, 5, {}, "24", Verdict::WrongModel, {ErrorId::OffByOne});
    addRow("5 books, 5*4*3*2*1 is right", Model::Permutations, 5, 5, {}, "5*4*3*2*1", Verdict::Right);
    addRow("4 answers of 4 letters, 24 = 4! forbids repeats", Model::PermutationsWithRepetition, 4, 4, {}, "24",
           Verdict::WrongModel, {ErrorId::Repetition});
    addRow("4 answers of 4 letters, 35 = C(7,4) forgets the order", Model::PermutationsWithRepetition, 4, 4, {},
           "35", Verdict::WrongModel, {ErrorId::Order});
    const Model podium = Model::SimpleArrangements; // 3 places of 10 runners: 720
    addRow("podium of 3 from 10, 120 = C(10,3) forgets the order", podium, 10, 3, {}, "120", Verdict::WrongModel,
           {ErrorId::Order});
    addRow("podium, 3,628,800 = 10! undivided", podium, 10, 3, {}, "3,628,800", Verdict::WrongModel,
           {ErrorId::Incomplete});
    addRow("podium, 10!/7! is right", podium, 10, 3, {}, "10!/7!", Verdict::Right);
    // 10!/6! = 10·9·8·7 = 5040 = D(10,4), one place more than the podium's three.
    addRow("podium, 10!/6! = D(10,4) one place too many", podium, 10, 3, {}, "10!/6!", Verdict::WrongModel,
           {ErrorId::OffByOne});
    // For 3 places from 8 runners the right count is 336. C(8,3) = 56 drops the order, and 8·7 =
    // D(8,2) = 56 has one place fewer, so both errors are expected in this order.
    addRow("podium of 3 from 8, 56 = C(8,3) = 8·7: two errors", podium, 8, 3, {}, "56", Verdict::WrongModel,
           {ErrorId::Order, ErrorId::OffByOne});
}

void TestPracticeDiagnosis::verdict()
{
    QFETCH(Model, model);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, word);
    QFETCH(QString, answer);
    QFETCH(Verdict, verdict);
    QFETCH(std::vector<ErrorId>, errors);

    const Answer read = readAnswer(answer.toStdU32String());
    // Only answers that read without a fault reach diagnose. A failure here points at the row's
    // typed text, not at the diagnosis.
    QVERIFY(read.ok());
    const Diagnosis diagnosis = diagnose(exerciseOf(model, n, k, word), read);
    QCOMPARE(diagnosis.verdict, verdict);
    // The error vectors are compared element by element, so both the count and the order of the
    // named errors matter.
    QCOMPARE(diagnosis.errors, errors);
}

// The form rule on its own, whatever the value: the exercise's numbers in
// the right formula's places, by sign, written out or computed.
void TestPracticeDiagnosis::rightFormulaForm_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("shows");

    const Model committee = Model::SimpleCombinations;
    QTest::newRow("C(10,3)") << committee << 10 << 3 << QString() << "C(10,3)" << true;
    // C(10,7) passes because it uses 10 and the complementary 7 = 10 − 3, which gives the same
    // value.
    QTest::newRow("C(10,7) the other class") << committee << 10 << 3 << QString() << "C(10,7)" << true;
    QTest::newRow("10!/(3!*7!)") << committee << 10 << 3 << QString() << "10!/(3!*7!)" << true;
    QTest::newRow("10!/(7!·3!) factors in another order") << committee << 10 << 3 << QString() << "10!/(7!·3!)"
                                                          << true;
    QTest::newRow("10!/3!/7!") << committee << 10 << 3 << QString() << "10!/3!/7!" << true;
    QTest::newRow("10*9*8/6") << committee << 10 << 3 << QString() << "10*9*8/6" << true;
    QTest::newRow("10*9*8/3!") << committee << 10 << 3 << QString() << "10*9*8/3!" << true;
    QTest::newRow("D(10,3)/3!") << committee << 10 << 3 << QString() << "D(10,3)/3!" << true;
    // 720/3! passes because 720 is accepted as the falling product already computed. 720/6 below
    // fails because neither number is shown in the formula's places.
    QTest::newRow("720/3! a computed falling product") << committee << 10 << 3 << QString() << "720/3!" << true;
    QTest::newRow("10!/(3!*(10-3)!)") << committee << 10 << 3 << QString() << "10!/(3!*(10-3)!)" << true;
    QTest::newRow("720/6 numbers alone") << committee << 10 << 3 << QString() << "720/6" << false;
    QTest::newRow("10*9*8 no division") << committee << 10 << 3 << QString() << "10*9*8" << false;
    // 10·9·7 breaks the falling product 10·9·8, so the division by 3! alone does not satisfy the
    // rule.
    QTest::newRow("10*9*7/3! not the falling product") << committee << 10 << 3 << QString() << "10*9*7/3!" << false;
    // An extra factor fails even around a right subformula: the whole expression has to take the
    // formula's shape.
    QTest::newRow("C(10,3)*3! a factor too many") << committee << 10 << 3 << QString() << "C(10,3)*3!" << false;
    QTest::newRow("10!/(3!*6!) another number") << committee << 10 << 3 << QString() << "10!/(3!*6!)" << false;
    QTest::newRow("C(10,3)+1 a sum") << committee << 10 << 3 << QString() << "C(10,3)+1" << false;
    QTest::newRow("120 a plain number") << committee << 10 << 3 << QString() << "120" << false;

    QTest::newRow("BANANA 6!/(3!*2!)") << Model::Anagrams << 0 << 0 << "BANANA" << "6!/(3!*2!)" << true;
    // An explicit 1! for the letter that appears once is accepted alongside the 3! and 2!.
    QTest::newRow("BANANA 6!/(1!*3!*2!) with the 1!") << Model::Anagrams << 0 << 0 << "BANANA" << "6!/(1!*3!*2!)"
                                                      << true;
    // 6!/3! leaves out the 2! of the other repeated letter, so the form is incomplete.
    QTest::newRow("BANANA 6!/3! a factorial short") << Model::Anagrams << 0 << 0 << "BANANA" << "6!/3!" << false;
    QTest::newRow("5 books 5*4*3*2") << Model::Permutations << 5 << 5 << QString() << "5*4*3*2" << true;
    QTest::newRow("5 books 1*2*3*4*5 rising") << Model::Permutations << 5 << 5 << QString() << "1*2*3*4*5" << true;
    QTest::newRow("5 books P(5)") << Model::Permutations << 5 << 5 << QString() << "P(5)" << true;
    QTest::newRow("PIN 10*10*10*10") << Model::ArrangementsWithRepetition << 10 << 4 << QString() << "10*10*10*10"
                                     << true;
    QTest::newRow("PIN 10*10*10*11") << Model::ArrangementsWithRepetition << 10 << 4 << QString() << "10*10*10*11"
                                     << false;
    QTest::newRow("scoops C(7,3)") << Model::CombinationsWithRepetition << 5 << 3 << QString() << "C(7,3)" << true;
    // The unsimplified n+k−1 inside C counts as the exercise's numbers in the right place, and so
    // does the computed 7.
    QTest::newRow("scoops C(5+3-1,3)") << Model::CombinationsWithRepetition << 5 << 3 << QString() << "C(5+3-1,3)"
                                       << true;
    QTest::newRow("scoops 7!/(3!*4!)") << Model::CombinationsWithRepetition << 5 << 3 << QString() << "7!/(3!*4!)"
                                       << true;
}

void TestPracticeDiagnosis::rightFormulaForm()
{
    QFETCH(Model, model);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, word);
    QFETCH(QString, answer);
    QFETCH(bool, shows);

    const Answer read = readAnswer(answer.toStdU32String());
    QVERIFY(read.ok());
    // showsRightFormula takes the answer first and the exercise second, the reverse of diagnose.
    QCOMPARE(showsRightFormula(read, exerciseOf(model, n, k, word)), shows);
}

// The feedback's worked formulas: each error named comes with the model
// that gives the answer.
void TestPracticeDiagnosis::twoErrorsNameTheirModels()
{
    // 15 for 3 scoops of 5 flavours, whose right count is C(7,3) = 35, is the two-error case from
    // verdict_data.
    const Diagnosis diagnosis = diagnose(*makeExercise(Model::CombinationsWithRepetition, 5, 3), readAnswer(U"15"));
    // 5·3 and 1 + … + 5 are both 15: one model of no model is enough.
    QCOMPARE(diagnosis.models.size(), std::size_t(2));
    // The models follow the errors' order, OffByOne then NoModel: Multiset {5,2} is C(6,2) = 15
    // and Product {5,3} is 5·3 = 15. Each entry's count must equal the typed 15.
    const std::vector<Formula> expected {{FormulaShape::Multiset, {5, 2}}, {FormulaShape::Product, {5, 3}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(diagnosis.models[i].formula, expected[i]);
        QCOMPARE(diagnosis.models[i].count, mpz_class(15));
    }
}

// QTEST_GUILESS_MAIN creates a QCoreApplication without GUI support.
QTEST_GUILESS_MAIN(TestPracticeDiagnosis)
#include "tst_practicediagnosis.moc"
