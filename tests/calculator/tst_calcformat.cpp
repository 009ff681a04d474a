/*
 * Checks FormatCalcValue against fixed text for values that first pass through single precision,
 * as the calculator's results do. The rows fix every branch of the format: whole numbers without
 * decimals, other values with ten decimals, and from one million upwards a sign-or-space, fourteen
 * decimals and a four-digit exponent.
 */
#include "calculator/calcformat.h"
#include "support/testenvironment.h"

#include <QtTest>

class CalcFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();

private:
    TestEnvironment m_environment;
};

// Texts are QByteArray because the format returns a narrow std::string.
void CalcFormatTest::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");

    // Values reach the format as singles, so most rows round to one first.
    QTest::newRow("whole number") << 5.0 << QByteArray("5");
    QTest::newRow("negative whole number") << -5.0 << QByteArray("-5");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    QTest::newRow("half") << 2.5 << QByteArray("2.5000000000");
    QTest::newRow("negative half") << -0.5 << QByteArray("-0.5000000000");
    // 1/3 as a single is 0.33333334326…, so ten decimals show ...433 rather than ...333.
    QTest::newRow("one third") << double(1.0f / 3) << QByteArray("0.3333333433");
    QTest::newRow("one tenth") << double(0.1f) << QByteArray("0.1000000015");
    QTest::newRow("pi") << double(3.14159265358979f) << QByteArray("3.1415927410");
    // The single nearest 2.0000001 is within a millionth of 2 and prints as the whole number.
    QTest::newRow("within a millionth of a whole number") << double(2.0000001f) << QByteArray("2");
    // A value this close to 0 prints as plain 0, without a minus sign.
    QTest::newRow("tiny negative value") << -1e-7 << QByteArray("0");
    // 999999 is the largest whole number printed without an exponent.
    QTest::newRow("largest plain number") << 999999.0 << QByteArray("999999");
    QTest::newRow("fraction below a million") << double(999999.5f) << QByteArray("999999.5000000000");
    // Positive values in exponent form start with a space where a negative one has its minus.
    QTest::newRow("one million") << 1000000.0 << QByteArray(" 1.00000000000000E+0006");
    QTest::newRow("minus one million") << -1000000.0 << QByteArray("-1.00000000000000E+0006");
    QTest::newRow("seven digits") << 1234567.0 << QByteArray(" 1.23456700000000E+0006");
    // 123456789 is not a single; the nearest one is 123456792, and the exponent form shows those
    // digits.
    QTest::newRow("nine digits after single rounding") << double(123456789.0f) << QByteArray(" 1.23456792000000E+0008");
    QTest::newRow("largest single") << double(3.40282347e38f) << QByteArray(" 3.40282346638529E+0038");
}

void CalcFormatTest::format()
{
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(FormatCalcValue(value)), text);
}

QTEST_APPLESS_MAIN(CalcFormatTest)

#include "tst_calcformat.moc"
