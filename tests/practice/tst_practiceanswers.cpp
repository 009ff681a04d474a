/*
 * Feeds typed answers, as UTF-32 strings, to readAnswer and checks the Answer it returns: the
 * exact value as a decimal string, whether it was a plain number, the fault with its place, and
 * the node tree. Plain numbers and expressions are told apart by plainNumber, so each table checks
 * that flag as well as the value. A refused answer must carry no nodes. Its place is an index in
 * code points into the typed text, or -1 for empty and over-long input.
 */
#include "practice/answerreader.h"

#include <QTest>

using namespace Practice;

// Registering the enum lets it serve as a QTest data column and as a QCOMPARE operand.
Q_DECLARE_METATYPE(AnswerFault)

class TestPracticeAnswers : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data();
    void numbers();
    void expressions_data();
    void expressions();
    void refused_data();
    void refused();
    void expressionKeepsItsTree();
};

// Whole numbers: digits alone, or groups of three apart by one separator.
void TestPracticeAnswers::numbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");

    QTest::newRow("digits alone") << "1000" << "1000";
    QTest::newRow("English comma") << "1,000" << "1000";
    QTest::newRow("Italian full stop") << "1.048.576" << "1048576";
    QTest::newRow("French space") << "10 000" << "10000";
    QTest::newRow("no-break space") << QStringLiteral("1\u00A0234\u00A0567") << "1234567";
    QTest::newRow("narrow no-break space") << QStringLiteral("604\u202F800") << "604800";
    QTest::newRow("blanks around") << "  120 " << "120";
    // This value needs more than 64 bits, so the comparison goes through get_str on the
    // arbitrary-precision value rather than through a machine integer.
    QTest::newRow("past 2^64") << "18,446,744,073,709,551,616" << "18446744073709551616";
    QTest::newRow("zero") << "0" << "0";
}

void TestPracticeAnswers::numbers()
{
    QFETCH(QString, typed);
    QFETCH(QString, value);
    // toStdU32String gives one element per code point, so each no-break space counts as a single
    // character here and in the places below.
    const Answer answer = readAnswer(typed.toStdU32String());
    QCOMPARE(answer.fault, AnswerFault::None);
    QVERIFY(answer.plainNumber);
    QCOMPARE(QString::fromStdString(answer.value.get_str()), value);
}

// Values worked out by hand; the large ones with Python's exact integers.
void TestPracticeAnswers::expressions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");

    QTest::newRow("C(10,3)") << "C(10,3)" << "120";
    QTest::newRow("c(10, 3) lower case and blanks") << "c( 10 , 3 )" << "120";
    QTest::newRow("D(10,3)") << "D(10,3)" << "720";
    QTest::newRow("P(5)") << "P(5)" << "120";
    QTest::newRow("C(3,5) is 0") << "C(3,5)" << "0";
    QTest::newRow("D(3,5) is 0") << "D(3,5)" << "0";
    QTest::newRow("10!/(3!*7!)") << "10!/(3!*7!)" << "120";
    QTest::newRow("times and middle dot") << QStringLiteral("10×9·8/3!") << "120";
    QTest::newRow("x as times") << "10x9x8" << "720";
    QTest::newRow("A(10, 3), the French D(10, 3)") << "A(10, 3)" << "720";
    QTest::newRow("a(5, 5) lower case") << "a(5,5)" << "120";
    QTest::newRow("obelus") << QStringLiteral("720÷6") << "120";
    QTest::newRow("minus sign U+2212") << QStringLiteral("10\u22123") << "7";
    QTest::newRow("left to right") << "100/10/2" << "5";
    QTest::newRow("products before sums") << "2+3*4" << "14";
    QTest::newRow("parentheses") << "(2+3)*4" << "20";
    // Worked example: read right to left, 2^3^2 is 2^9 = 512. Read left to right it would be 8^2 =
    // 64.
    QTest::newRow("power right to left") << "2^3^2" << "512";
    QTest::newRow("! binds tighter than ^: 2^3! = 2^6") << "2^3!" << "64";
    QTest::newRow("3!^2 = 36") << "3!^2" << "36";
    QTest::newRow("3!! = (3!)! = 720") << "3!!" << "720";
    // The expected -4 means the unary minus applies after the power, as in -(2^2).
    QTest::newRow("-2^2 = -4") << "-2^2" << "-4";
    QTest::newRow("a negative answer") << "3-5" << "-2";
    QTest::newRow("1^-1 = 1") << "1^-1" << "1";
    QTest::newRow("C(5+3-1,3)") << "C(5+3-1,3)" << "35";
    QTest::newRow("0!") << "0!" << "1";
    QTest::newRow("500! is allowed") << "500!/499!" << "500";
    QTest::newRow("99^99 / 99^98") << "99^99/99^98" << "99";
    // 2^8190 must be accepted while the refused table rejects 2^8192, so the power cap lies
    // between the two exponents.
    QTest::newRow("2^8190 fits") << "2^8190/2^8189" << "2";
}

void TestPracticeAnswers::expressions()
{
    QFETCH(QString, typed);
    QFETCH(QString, value);
    const Answer answer = readAnswer(typed.toStdU32String());
    QCOMPARE(answer.fault, AnswerFault::None);
    QVERIFY(!answer.plainNumber);
    QCOMPARE(QString::fromStdString(answer.value.get_str()), value);
}

// Refused answers cost no attempt: each says why, and where.
void TestPracticeAnswers::refused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<AnswerFault>("fault");
    QTest::addColumn<int>("place");

    // Places are code-point indices. In "10/4" place 2 is the slash. In "(2+3" place 4 is just
    // past the last character. In the huge factorial place 20 is the ! after twenty digits. In the
    // nested row place 32 is the 33rd opening parenthesis.
    QTest::newRow("empty") << "" << AnswerFault::Empty << -1;
    QTest::newRow("blanks") << QStringLiteral(" \u00A0 ") << AnswerFault::Empty << -1;
    QTest::newRow("a word") << "many" << AnswerFault::NotAnAnswer << 0;
    QTest::newRow("decimal comma") << "1,5" << AnswerFault::NotAnAnswer << 1;
    QTest::newRow("groups of two") << "1,00" << AnswerFault::NotAnAnswer << 1;
    QTest::newRow("two kinds of separator") << "1,000.000" << AnswerFault::NotAnAnswer << 1;
    QTest::newRow("separators in an expression") << "1,000*2" << AnswerFault::NotAnAnswer << 1;
    QTest::newRow("two numbers side by side") << "10 9" << AnswerFault::NotAnAnswer << 3;
    QTest::newRow("product not written") << "2(3)" << AnswerFault::NotAnAnswer << 1;
    QTest::newRow("missing parenthesis") << "(2+3" << AnswerFault::NotAnAnswer << 4;
    QTest::newRow("C with one argument") << "C(10)" << AnswerFault::NotAnAnswer << 4;
    QTest::newRow("operator at the end") << "10*" << AnswerFault::NotAnAnswer << 3;
    QTest::newRow("division with a remainder") << "10/4" << AnswerFault::InexactDivision << 2;
    QTest::newRow("division by 0") << "10/(3-3)" << AnswerFault::InexactDivision << 2;
    QTest::newRow("negative power") << "2^-1" << AnswerFault::InexactDivision << 1;
    QTest::newRow("factorial of a negative") << "(2-5)!" << AnswerFault::NegativeFactorial << 5;
    QTest::newRow("C of a negative") << "C(-1,2)" << AnswerFault::NegativeFactorial << 0;
    QTest::newRow("factorial past the cap") << "501!" << AnswerFault::TooLarge << 3;
    QTest::newRow("huge factorial") << "99999999999999999999!" << AnswerFault::TooLarge << 20;
    QTest::newRow("factorial of a factorial past the cap") << "6!!" << AnswerFault::TooLarge << 2;
    QTest::newRow("power past the cap") << "2^8192" << AnswerFault::TooLarge << 1;
    QTest::newRow("huge exponent") << "10^99999999999999999999" << AnswerFault::TooLarge << 2;
    QTest::newRow("product past the cap") << "2^8000*2^8000" << AnswerFault::TooLarge << 6;
    QTest::newRow("nested too deep") << QString(40, '(') + "1" + QString(40, ')') << AnswerFault::TooLarge << 32;
    // 401 digits are refused with place -1; no single character is at fault.
    QTest::newRow("too long") << QString(401, '1') << AnswerFault::TooLarge << -1;
}

void TestPracticeAnswers::refused()
{
    QFETCH(QString, typed);
    QFETCH(AnswerFault, fault);
    QFETCH(int, place);
    const Answer answer = readAnswer(typed.toStdU32String());
    QCOMPARE(answer.fault, fault);
    QCOMPARE(answer.place, place);
    // A refused answer must leave the node vector empty, so callers need not clear a partial tree.
    QVERIFY(answer.nodes.empty());
}

// The tree keeps the form the student wrote: 10!/(3!*7!) is a quotient of
// 10! by the product of 3! and 7!.
void TestPracticeAnswers::expressionKeepsItsTree()
{
    // U"..." builds the UTF-32 text directly, with no QString step.
    const Answer answer = readAnswer(U"10!/(3!*7!)");
    QVERIFY(answer.ok());
    using Kind = AnswerNode::Kind;
    const std::vector<AnswerNode> &nodes = answer.nodes;
    // The root is taken from nodes.back(), so the test expects children to be stored before their
    // parents. Operands are indices into the same vector.
    const AnswerNode &root = nodes.back();
    QCOMPARE(root.kind, Kind::Quotient);
    const AnswerNode &top = nodes[std::size_t(root.operands[0])];
    const AnswerNode &bottom = nodes[std::size_t(root.operands[1])];
    QCOMPARE(top.kind, Kind::Factorial);
    QCOMPARE(nodes[std::size_t(top.operands[0])].value, mpz_class(10));
    QCOMPARE(bottom.kind, Kind::Product);
    // 30240 is 3!·7! = 6·5040, so a product node carries its computed value alongside its
    // operands.
    QCOMPARE(bottom.value, mpz_class(30240));
    QCOMPARE(nodes[std::size_t(bottom.operands[0])].kind, Kind::Factorial);
    QCOMPARE(nodes[std::size_t(bottom.operands[1])].value, mpz_class(5040));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication without GUI support.
QTEST_GUILESS_MAIN(TestPracticeAnswers)
#include "tst_practiceanswers.moc"
