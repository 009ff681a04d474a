/*
 * Checks the state of Binomial::TermChoice after each sequence of user actions, starting from a
 * freshly built choice in every row. Each row lists actions, applied in order by perform, and then
 * the seven values the window reads: the mode, n, the stored k, the coefficient box, the two
 * maximums and whether the coefficient controls are enabled. Together the rows fix the clamping of
 * n and k, how a change of mode resets n and the box, and how k and the box can differ in formula
 * mode and meet again.
 */
#include "binomial/termchoice.h"

#include <QStringList>
#include <QTest>

using Binomial::Mode;
using Binomial::TermChoice;

Q_DECLARE_METATYPE(Binomial::Mode)

namespace {

// What the user does: "formula" or "coefficient" picks a mode; "n=7" and
// "k=3" move the arrows to that number, tried even where the arrows would
// stop sooner.
void perform(TermChoice &choice, const QStringList &actions)
{
    // Unknown actions stop the run with qFatal, so a mistyped row cannot pass by doing nothing.
    for (const QString &action : actions) {
        if (action == u"formula")
            choice.chooseMode(Mode::Formula);
        else if (action == u"coefficient")
            choice.chooseMode(Mode::Coefficient);
        else if (action.startsWith(u"n="))
            choice.setExponent(action.mid(2).toInt());
        else if (action.startsWith(u"k="))
            choice.setCoefficientIndex(action.mid(2).toInt());
        else
            qFatal("unknown action %s", qPrintable(action));
    }
}

} // namespace

class TestTermChoice : public QObject
{
    Q_OBJECT

private slots:
    void actions_data();
    void actions();
};

// In every row the coefficient maximum equals n, so k's upper limit always moves with the
// exponent.
void TestTermChoice::actions_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("maximumN");
    QTest::addColumn<int>("maximumK");
    QTest::addColumn<bool>("coefficientEnabled");

    // Short names keep each row on one or two lines.
    const Mode F = Mode::Formula;
    const Mode C = Mode::Coefficient;

    QTest::newRow("new window: formula mode, n 4, k 2, coefficient box 2 and disabled")
        << QStringList {} << F << 4 << 2 << 2 << 12 << 4 << false;
    // Values out of range are clamped, not refused: n 13 becomes 12, the formula maximum.
    QTest::newRow("formula mode holds n at 12")
        << QStringList {"n=13"} << F << 12 << 2 << 2 << 12 << 12 << false;
    QTest::newRow("n stops at 2")
        << QStringList {"n=1"} << F << 2 << 2 << 2 << 12 << 2 << false;
    // In formula mode setCoefficientIndex leaves k and the box at 2.
    QTest::newRow("formula mode: the disabled coefficient arrows change nothing")
        << QStringList {"k=3"} << F << 4 << 2 << 2 << 12 << 4 << false;
    // Switching to coefficient mode keeps n 7 and lifts only its maximum from 12 to 99.
    QTest::newRow("coefficient mode with n 7 keeps n 7 and raises its maximum to 99")
        << QStringList {"n=7", "coefficient"} << C << 7 << 2 << 2 << 99 << 7 << true;
    QTest::newRow("coefficient mode holds n at 99")
        << QStringList {"coefficient", "n=100"} << C << 99 << 2 << 2 << 99 << 99 << true;
    QTest::newRow("k stops at 0")
        << QStringList {"coefficient", "k=-1"} << C << 4 << 0 << 0 << 99 << 4 << true;
    QTest::newRow("k stops at n")
        << QStringList {"coefficient", "k=5"} << C << 4 << 4 << 4 << 99 << 4 << true;
    // Choosing formula mode sets n to 4 and the box to 4 while k keeps its 2, so from here on k
    // and the box differ.
    QTest::newRow("formula mode resets n 50 to 4 and its maximum to 12, box 4, k unchanged")
        << QStringList {"coefficient", "n=50", "formula"} << F << 4 << 2 << 4 << 12 << 4 << false;
    QTest::newRow("choosing formula mode again resets n to 4")
        << QStringList {"n=9", "formula"} << F << 4 << 2 << 4 << 12 << 4 << false;
    // Lowering n below k clamps both to the new n: 10, 8, then 7, 7.
    QTest::newRow("n 10 k 8, lowering n to 7 sets the box and k to 7")
        << QStringList {"coefficient", "n=10", "k=8", "n=7"} << C << 7 << 7 << 7 << 99 << 7 << true;
    QTest::newRow("lowering n while k <= n keeps k and the box")
        << QStringList {"coefficient", "n=10", "k=3", "n=5"} << C << 5 << 3 << 3 << 99 << 5 << true;
    QTest::newRow("lowering n to k keeps k")
        << QStringList {"coefficient", "n=10", "k=6", "n=6"} << C << 6 << 6 << 6 << 99 << 6 << true;
    QTest::newRow("choosing coefficient mode again keeps n and k")
        << QStringList {"coefficient", "n=9", "k=6", "coefficient"} << C << 9 << 6 << 6 << 99 << 9 << true;
    // Back in coefficient mode, k is taken from the box, here 4, not from the k that formula mode
    // kept.
    QTest::newRow("round trip from n 10: n 4, box 4, k 4")
        << QStringList {"coefficient", "n=10", "formula", "coefficient"} << C << 4 << 4 << 4 << 99 << 4 << true;
    QTest::newRow("after the round trip k does not pass 4")
        << QStringList {"coefficient", "n=10", "formula", "coefficient", "k=5"} << C << 4 << 4 << 4 << 99 << 4
        << true;
    QTest::newRow("round trip takes k from the box, not the k 8 formula mode kept")
        << QStringList {"coefficient", "n=10", "k=8", "formula", "coefficient"} << C << 4 << 4 << 4 << 99 << 4
        << true;
    // With k 8 and box 4 in formula mode, n 3 brings both down to 3.
    QTest::newRow("formula mode kept k 8, box 4: lowering n to 3 brings both to 3")
        << QStringList {"coefficient", "n=10", "k=8", "formula", "n=3"} << F << 3 << 3 << 3 << 12 << 3 << false;
    // Raising n to 5 still brings k 8 down to 5, and the box follows it to 5.
    QTest::newRow("formula mode kept k 8, box 4: raising n to 5 brings k to 5")
        << QStringList {"coefficient", "n=10", "k=8", "formula", "n=5"} << F << 5 << 5 << 5 << 12 << 5 << false;
    // k 2 already fits under n 6, so k stays 2 and the box stays 4.
    QTest::newRow("formula mode kept k 2, box 4: raising n keeps both")
        << QStringList {"coefficient", "n=10", "formula", "n=6"} << F << 6 << 2 << 4 << 12 << 6 << false;
}

void TestTermChoice::actions()
{
    QFETCH(QStringList, actions);
    QFETCH(Mode, mode);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(int, box);
    QFETCH(int, maximumN);
    QFETCH(int, maximumK);
    QFETCH(bool, coefficientEnabled);

    // A new choice per row, so no row depends on the actions of another.
    TermChoice choice;
    perform(choice, actions);

    QCOMPARE(choice.mode(), mode);
    QCOMPARE(choice.exponent(), n);
    QCOMPARE(choice.coefficientIndex(), k);
    QCOMPARE(choice.coefficientBox(), box);
    QCOMPARE(choice.exponentMaximum(), maximumN);
    QCOMPARE(choice.coefficientMaximum(), maximumK);
    QCOMPARE(choice.coefficientEnabled(), coefficientEnabled);
}

QTEST_APPLESS_MAIN(TestTermChoice)
#include "tst_termchoice.moc"
