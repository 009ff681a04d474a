/*
 * Checks the decimal strings from Binomial::coefficient, pascalRow and rowTotal in two ways. One
 * compares them with known values. The other compares them with a second computation done in
 * 128-bit integers, which the decimal helper turns into text for comparison.
 */
#include "binomial/coefficients.h"

#include <QTest>

#include <array>
#include <string>

// An independent reference: Pascal's rule with plain additions in a 128-bit
// integer, which holds every coefficient up to n = 99.
namespace {

constexpr int LargestExponent = 99;

using Wide = unsigned __int128;

// Peels off the last digit with % 10 and inserts it at the front, so 924 builds "4", then "24",
// then "924". The do-while makes zero give "0" rather than an empty string.
QString decimal(Wide value)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(value % 10)));
        value /= 10;
    } while (value != 0);
    return QString::fromStdString(digits);
}

} // namespace

class TestCoefficients : public QObject
{
    Q_OBJECT

private slots:
    void knownValues_data();
    void knownValues();
    void everyCoefficientFollowsPascalsRule();
    void rowTotalIsTwoToTheN_data();
    void rowTotalIsTwoToTheN();
};

void TestCoefficients::knownValues_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("expected");

    QTest::newRow("C(2,1) smallest exponent") << 2 << 1 << "2";
    QTest::newRow("C(12,6) largest in the formula-mode triangle") << 12 << 6 << "924";
    QTest::newRow("C(64,32) first past 10^18") << 64 << 32 << "1832624140942590534";
    QTest::newRow("C(68,34) past 2^64") << 68 << 34 << "28453041475240576740";
    QTest::newRow("C(99,49) the 29-digit middle term") << 99 << 49 << "50445672272782096667406248628";
    QTest::newRow("C(99,50) its mirror") << 99 << 50 << "50445672272782096667406248628";
    QTest::newRow("C(99,0) first term") << 99 << 0 << "1";
    QTest::newRow("C(99,99) last term") << 99 << 99 << "1";
    QTest::newRow("C(99,3)") << 99 << 3 << "156849";
}

void TestCoefficients::knownValues()
{
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, expected);

    // The single coefficient and the same place in the whole row must both give the expected text.
    QCOMPARE(QString::fromStdString(Binomial::coefficient(n, k)), expected);
    QCOMPARE(QString::fromStdString(Binomial::pascalRow(n).at(std::size_t(k))), expected);
}

void TestCoefficients::everyCoefficientFollowsPascalsRule()
{
    std::array<Wide, LargestExponent + 1> row {};
    row[0] = 1;
    for (int n = 0; n <= LargestExponent; ++n) {
        if (n > 0) {
            // Updating from the right keeps row[k - 1] at its value from the previous row until it
            // is read. Turning 1 2 1 into row 3 gives row[3] = 0 + 1, row[2] = 1 + 2, row[1] = 2 +
            // 1, and row[0] stays 1.
            for (int k = n; k > 0; --k)
                row[k] += row[k - 1];
        }
        const std::vector<std::string> computed = Binomial::pascalRow(n);
        QCOMPARE(computed.size(), std::size_t(n) + 1);
        for (int k = 0; k <= n; ++k) {
            const QString expected = decimal(row[k]);
            QCOMPARE(QString::fromStdString(computed[k]), expected);
            QCOMPARE(QString::fromStdString(Binomial::coefficient(n, k)), expected);
        }
    }
}

// Every subset of n elements either holds each element or not: 2^n in all,
// worked out here by shifting.
void TestCoefficients::rowTotalIsTwoToTheN_data()
{
    QTest::addColumn<int>("n");
    // Row 63's total fits in 64 unsigned bits and row 64's is the first that does not; 99 is the
    // largest exponent.
    for (int n : {0, 1, 5, 12, 63, 64, LargestExponent})
        QTest::addRow("row %d", n) << n;
}

void TestCoefficients::rowTotalIsTwoToTheN()
{
    QFETCH(int, n);
    QCOMPARE(QString::fromStdString(Binomial::rowTotal(n)), decimal(Wide(1) << n));
}

QTEST_APPLESS_MAIN(TestCoefficients)
#include "tst_coefficients.moc"
