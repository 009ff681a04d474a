/*
 * Data-driven Qt tests of Evaluator. values() and errors() take rows from their _data tables, set
 * the angle factor, call EvaluateExpression, and check both the returned EvalResult and the
 * EvalOk/EvalMessage status the evaluator keeps. Floats are compared bit for bit through sameBits,
 * and bothValues prints both numbers in hex form when a check fails. The remaining slots check the
 * DegreeFactor constant, the cos90 residue, how status carries from one call to the next, and
 * RejectUnwritableText. A single m_evaluator serves every row and slot, so each check depends only
 * on the state that the calls before it in the same slot left behind.
 */
#include "calculator/evaluator.h"
#include "support/testenvironment.h"

#include <QtTest>

#include <bit>
#include <cstdint>
#include <cstdio>

namespace {

enum Unit { Degrees, Radians };
// Mirrors the EvalStage values as a plain enum, so a row can store a stage in an int column and
// compare it with int(result.stage).
enum Stage { Preparation = int(EvalStage::Preparation), Conversion = int(EvalStage::Conversion), Evaluation = int(EvalStage::Evaluation) };

// "1+1+...+1" with the given number of ones.
QByteArray sumOfOnes(int ones)
{
    // Gives 2*ones-1 tokens. For example, ones = 3 gives "1" + "+1+1" = "1+1+1", which is 5
    // tokens. The 150- and 151-token rows are built this way.
    return "1" + QByteArray("+1").repeated(ones - 1);
}

// QCOMPARE lets floats differ in their last few bits; a result must be the
// very single the extended arithmetic rounds to, sign of zero included.
bool sameBits(float actual, float expected)
{
    // Raw IEEE bits are compared, so 0.0f and -0.0f count as different, and neighbouring singles
    // are never accepted as equal.
    return std::bit_cast<std::uint32_t>(actual) == std::bit_cast<std::uint32_t>(expected);
}

QByteArray bothValues(float actual, float expected)
{
    char text[80];
    // Widening a float to double is exact, so %a shows the single's exact bits. Two hex doubles
    // fit well within 80 characters.
    std::snprintf(text, sizeof text, "actual %a, expected %a", double(actual), double(expected));
    return text;
}

} // namespace

class EvaluatorTest : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void errors_data();
    void errors();
    void degreeFactorIsTheSingleNearestToPiOver180();
    void cosineOfNinetyDegreesIsTheMissOfTheDegreeFactor();
    void statusAfterSuccessAndFailure();
    void emptyTextKeepsThePreviousMessage();
    void blankTextFailsWithoutMessage();
    void unwritableTextIsASyntaxError();

private:
    // Members are constructed in declaration order, so m_environment exists before m_evaluator and
    // is destroyed after it.
    TestEnvironment m_environment;
    Evaluator m_evaluator;
};

void EvaluatorTest::values_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("expected");

    // The name is the row tag shown in test output. The unit defaults to Degrees, so only the
    // radian rows pass a fourth argument.
    const auto row = [](const char *name, QByteArray text, float expected, Unit unit = Degrees) {
        QTest::newRow(name) << text << int(unit) << expected;
    };
    row("power", "2^10", 1024);
    row("powers group from the right", "2^3^2", 512);
    row("leading minus applies after the power", "-2^2", -4);
    row("negated exponent", "2^-3", 0.125f);
    // Hex float literals name the exact single expected. The decimal in the trailing comment is
    // only for readers.
    row("negated exponent of a constant", "2^-pi", 0x1.d0231cp-4f); // 0.11331473...
    row("negated exponent of a parenthesis", "2^-(1+1)", 0.25f);
    // Reaching -25 through a parenthesis succeeds, while the written exponent 2^-25 is an Overflow
    // row in errors_data.
    row("small power through a parenthesis", "2^(0-25)", 0x1p-25f);
    row("a typed # is the negated exponent", "2#3", 0.125f);
    row("zero to the zero", "0^0", 0);
    row("zero to a negative power", "0^-1", 0);
    row("odd root of a negative base", "(0-8)^(1/3)", -2);
    // 1/15 cannot be held exactly, yet it is still taken as an odd root. Compare the 0.3333333 row
    // in errors_data, which fails.
    row("odd root whose reciprocal rounds", "(0-2)^(1/15)", -0x1.0c1b78p+0f); // -1.0472941...
    row("odd power of a negative base", "(0-2)^3", -8);
    row("even power of a negative base", "(0-2)^2", 4);
    // 2500 passes as a base, while 3000 and -2900 are Overflow rows in errors_data.
    row("largest base", "2500^2", 6250000);
    row("one third is rounded to a single", "1/3", 0.3333333432674408f);
    row("one tenth is rounded to a single", "0.1", 0.10000000149011612f);
    row("sine in degrees", "sin30", 0.5f);
    row("arc sine of one", "arcsin1", 90);
    row("arc cosine of minus one", "arccos(0-1)", 180);
    row("arc tangent of one", "arctan1", 45);
    row("sine in radians", "sin(pi/2)", 1, Radians);
    row("arc cosine of zero in radians", "arccos0", 0x1.921fb6p+0f, Radians); // pi/2
    row("product with a parenthesis", "2(3)", 6);
    row("product of parentheses", "(2)(3)", 6);
    row("number before pi", "2pi", 0x1.921fb6p+2f); // 2 pi
    row("number after pi", "pi2", 0x1.921fb6p+2f);
    row("number before a function", "2sin30", 1);
    row("number before e", "5e", 0x1.b2ecd2p+3f); // 13.591409...
    row("e followed by digits is the number 0", "e2", 0);
    row("exponent letter after a digit is e", "1.5E5", 0);
    row("exponent letter after a point", "1.E5", 100000);
    row("point before the exponent", "1.e3", 1000);
    row("no digit before the point", ".5", 0.5f);
    row("a lone point is zero", "(.)", 0);
    row("exp minus", "exp-1", 0x1.78b564p-2f); // 1/e = 0.36787944...
    row("exp of a negative parenthesis", "exp(-1)", 0x1.78b564p-2f);
    row("blanks are dropped", "exp 1", 0x1.5bf0a8p+1f); // e = 2.7182818...
    row("rad is the square root", "rad16", 4);
    row("capital keywords", "SQRT16", 4);
    row("absolute value", "abs(-3)", 3);
    row("plus after minus is dropped", "2-+3", -1);
    row("plus after plus is dropped", "2++3", 5);
    row("leading plus", "+2", 2);
    row("decimal comma", "1,5+1", 2.5f);
    row("ten to the twentieth", "\xEC", 1e20f);
    // The literals are split so that \xEC stays one byte. Written as "\xEC2", the escape would
    // take the 2 in as a hex digit.
    row("ten to the twentieth times a digit", "\xEC" "2", 2e20f);
    row("ten to the twentieth ends a text", "2+\xEC", 1e20f);
    // The text has 24 digits. The expected value is the single nearest to the first 20 digits,
    // 12345678901234567890.
    row("a number keeps its first 20 characters", "123456789012345678901234", 12345678901234567890.0f);
    row("log is base ten", "log1000", 3);
    // sin of 900 times the single nearest to pi/180, not sin 180 = 0.
    row("functions bind before the power", "sin30^2", 0x1.054e18p-23f); // 1.2167965e-7
    row("a function takes what follows up to *", "sin30*2", 1);
    row("e times a parenthesis with an operator inside", "e(*2)", 0x1.5bf0a8p+2f); // 2e
    // 127 + 1 + 127 = 255 characters is accepted. The 256-character row in errors_data adds one
    // more "(" and fails at Preparation.
    row("255 prepared characters", QByteArray("(").repeated(127) + "1" + QByteArray(")").repeated(127), 1);
    // "abs" followed by sumOfOnes(75), which is 149 tokens, makes 150. One more token, with 76
    // ones, is rejected at Conversion.
    row("150 tokens", "abs" + sumOfOnes(75), 75);
}

void EvaluatorTest::values()
{
    QFETCH(QByteArray, text);
    QFETCH(int, unit);
    QFETCH(float, expected);

    // Set on every row because m_evaluator persists between rows. Radians use a factor of 1.
    m_evaluator.AngleFactor = unit == Radians ? 1.0f : DegreeFactor;
    const EvalResult result = m_evaluator.EvaluateExpression(text.toStdString());
    // On failure, the evaluator's own message is shown as the reason.
    QVERIFY2(result.ok, m_evaluator.EvalMessage.data());
    QVERIFY2(sameBits(result.value, expected), bothValues(result.value, expected));
    // A success must also set EvalOk to 1 and clear any message left by an earlier failing row.
    QCOMPARE(m_evaluator.EvalOk, 1);
    QVERIFY(m_evaluator.EvalMessage.empty());
}

void EvaluatorTest::errors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("stage");

    // Error and stage are stored as ints, so both columns compare against int casts of the result
    // fields.
    const auto row = [](const char *name, QByteArray text, EvalError error, Stage stage) {
        QTest::newRow(name) << text << int(error) << int(stage);
    };
    using enum EvalError;
    row("written exponent of 20 or more", "2^-25", Overflow, Evaluation);
    row("even root of a negative base", "(0-8)^0.5", ImaginaryPower, Evaluation);
    row("near an odd root is not one", "(0-8)^0.3333333", ImaginaryPower, Evaluation);
    row("base too large", "3000^2", Overflow, Evaluation);
    row("base too small", "(0-2900)^2", Overflow, Evaluation);
    row("exp too large", "exp2501", Overflow, Evaluation);
    row("division by zero", "1/0", DivisionByZero, Evaluation);
    row("log of zero", "log0", LogarithmOfNonPositive, Evaluation);
    row("ln of a negative", "ln(0-1)", LogarithmOfNonPositive, Evaluation);
    row("square root of a negative", "sqrt(0-4)", ImaginarySquareRoot, Evaluation);
    row("arc sine beyond one", "arcsin2", ArcOutOfRange, Evaluation);
    row("arc cosine below minus one", "arccos(0-2)", ArcOutOfRange, Evaluation);
    row("e before a parenthesis", "e(2)", Syntax, Conversion);
    row("operator after a function", "sqrt-4", Syntax, Preparation);
    row("minus after an operator", "2*-3", Syntax, Preparation);
    row("three pluses", "2+++3", Syntax, Preparation);
    row("open parenthesis", "(2", Syntax, Conversion);
    row("close parenthesis", "2)", Syntax, Conversion);
    row("empty parentheses", "()", Syntax, Conversion);
    row("ends in an operator", "2+", Syntax, Preparation);
    row("ends in a comma", "2,", Syntax, Preparation);
    row("ends in a keyword's last letter", "sin", Syntax, Preparation);
    row("ends in an accented letter", "2\xE9", Syntax, Preparation);
    row("ends in a power", "2^", Syntax, Conversion);
    row("letter outside the keywords", "2x+1", Syntax, Preparation);
    row("character outside the alphabet", "2%3", Syntax, Preparation);
    row("a second equals sign", "2+3=", Syntax, Preparation);
    // The text passes preparation and conversion, then fails as Syntax only while being evaluated.
    row("operators without operands", "(*2)*e(3)", Syntax, Evaluation);
    row("token starting with e", "ee(2+3)", Syntax, Conversion);
    row("e followed by pi", "epi+1", Syntax, Conversion);
    row("token with two points", "1.2.3e(4)", Syntax, Conversion);
    row("digit before ten to the twentieth", "2\xEC", Syntax, Conversion);
    // The syntax fault is reported even though 1/0 comes first in the text, so conversion of the
    // whole text must finish before any arithmetic is done.
    row("a syntax fault comes before arithmetic", "1/0+ee(2)", Syntax, Conversion);
    row("256 prepared characters", QByteArray("(").repeated(128) + "1" + QByteArray(")").repeated(127), Syntax, Preparation);
    row("151 tokens", sumOfOnes(76), Syntax, Conversion);
    // 6 * 400 + 1 = 2401 characters, rejected before any conversion.
    row("typed text far beyond the limits", QByteArray("arccos").repeated(400) + "1", Syntax, Preparation);
    // 1e39 exceeds the largest single, about 3.4e38, so the value overflows only when it becomes
    // the final result.
    row("final value beyond the single range", "1.e39", Overflow, Evaluation);
    row("number token beyond the extended range", "1.e5000", Overflow, Evaluation);
    row("intermediate value beyond the extended range", "1.e4000*1.e4000", Overflow, Evaluation);
    row("power beyond the extended range", "0.5^(0-100000)", Overflow, Evaluation);
}

void EvaluatorTest::errors()
{
    QFETCH(QByteArray, text);
    QFETCH(int, error);
    QFETCH(int, stage);

    // Degrees for every error row, which matters for the arc functions.
    m_evaluator.AngleFactor = DegreeFactor;
    const EvalResult result = m_evaluator.EvaluateExpression(text.toStdString());
    QVERIFY(!result.ok);
    QCOMPARE(int(result.error), error);
    QCOMPARE(int(result.stage), stage);
    QCOMPARE(m_evaluator.EvalOk, 0);
    // Each failure's message must be exactly evalErrorMessage of the expected error.
    QCOMPARE(m_evaluator.EvalMessage, evalErrorMessage(EvalError(error)));
}

void EvaluatorTest::degreeFactorIsTheSingleNearestToPiOver180()
{
    const float nearest = 0.01745329238474369049072265625f; // exactly; pi/180 is 0.0174532925199...
    QVERIFY2(sameBits(DegreeFactor, nearest), bothValues(DegreeFactor, nearest));
}

void EvaluatorTest::cosineOfNinetyDegreesIsTheMissOfTheDegreeFactor()
{
    m_evaluator.AngleFactor = DegreeFactor;
    // DegreeFactor lies below pi/180, so 90 times it falls short of pi/2 and the cosine is a small
    // positive number rather than zero.
    const EvalResult result = m_evaluator.EvaluateExpression("cos90");
    QVERIFY(result.ok);
    // 90 times the degree factor misses pi/2 by 1.2168e-8.
    const float expected = 0x1.a2168cp-27f; // 1.2167964e-8
    QVERIFY2(sameBits(result.value, expected), bothValues(result.value, expected));
}

void EvaluatorTest::statusAfterSuccessAndFailure()
{
    // A failure sets EvalOk to 0 and stores the Italian text. The next successful call must reset
    // both.
    m_evaluator.EvaluateExpression("1/0");
    QCOMPARE(m_evaluator.EvalOk, 0);
    QCOMPARE(m_evaluator.EvalMessage, "Divisione per 0");

    m_evaluator.EvaluateExpression("2+3");
    QCOMPARE(m_evaluator.EvalOk, 1);
    QVERIFY(m_evaluator.EvalMessage.empty());
}

void EvaluatorTest::emptyTextKeepsThePreviousMessage()
{
    m_evaluator.EvaluateExpression("sqrt(0-1)");
    // Empty text fails with no error at Preparation, and it leaves the previous failure's message
    // in place.
    const EvalResult result = m_evaluator.EvaluateExpression("");
    QVERIFY(!result.ok);
    QCOMPARE(result.error, EvalError::None);
    QCOMPARE(result.stage, EvalStage::Preparation);
    QCOMPARE(m_evaluator.EvalOk, 0);
    QCOMPARE(m_evaluator.EvalMessage, "Numero immaginario");
}

void EvaluatorTest::blankTextFailsWithoutMessage()
{
    m_evaluator.EvaluateExpression("sqrt(0-1)");
    // Unlike the empty text, blanks clear the earlier message while still failing with no error.
    const EvalResult result = m_evaluator.EvaluateExpression("   ");
    QVERIFY(!result.ok);
    QCOMPARE(result.error, EvalError::None);
    QCOMPARE(result.stage, EvalStage::Preparation);
    QCOMPARE(m_evaluator.EvalOk, 0);
    QVERIFY(m_evaluator.EvalMessage.empty());
}

void EvaluatorTest::unwritableTextIsASyntaxError()
{
    m_evaluator.EvaluateExpression("2+3");
    // Takes no text at all, and overrides the success just recorded with a Syntax failure at
    // Preparation.
    const EvalResult result = m_evaluator.RejectUnwritableText();
    QCOMPARE(result.error, EvalError::Syntax);
    QCOMPARE(result.stage, EvalStage::Preparation);
    QCOMPARE(m_evaluator.EvalOk, 0);
    QCOMPARE(m_evaluator.EvalMessage, "Errore di sintassi");
}

// Builds main without creating a QApplication, since no test here needs widgets or an event loop.
QTEST_APPLESS_MAIN(EvaluatorTest)

#include "tst_evaluator.moc"
