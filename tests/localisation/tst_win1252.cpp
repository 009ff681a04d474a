/*
 * Checks the Win1252 conversions between 8-bit strings, QString and UTF-8, and the fixed-capacity
 * text cells from texttables.h. Conversions toward 8 bits return an optional: tests read it with
 * .value() when it must succeed and test it for emptiness when it must refuse. Each test stands
 * alone and shares no state with the others.
 */
#include "localisation/texttables.h"
#include "localisation/win1252.h"
#include "support/testenvironment.h"

#include <QTest>

class TestWin1252 : public QObject
{
    Q_OBJECT

private slots:
    void everyByteSurvivesARoundTrip();
    void knownCharacters_data();
    void knownCharacters();
    void textsWithoutAnEightBitForm_data();
    void textsWithoutAnEightBitForm();
    void malformedUtf8IsRefused();
    void fixedTextCutsAtItsCapacity();

private:
    TestEnvironment m_environment;
};

void TestWin1252::everyByteSurvivesARoundTrip()
{
    // All 256 byte values, the zero byte included, must come back unchanged through both the
    // QString path and the UTF-8 path. std::string keeps the embedded zero byte.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    QCOMPARE(Win1252::fromQString(Win1252::toQString(all)).value(), all);
    QCOMPARE(Win1252::fromUtf8(Win1252::toUtf8(all)).value(), all);
}

void TestWin1252::knownCharacters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("accented vowels") << QByteArray("\xF2\xE9\xE0") << QStringLiteral(u"òéà");
    QTest::newRow("n tilde") << QByteArray("\xF1") << QStringLiteral(u"ñ");
    QTest::newRow("euro sign") << QByteArray("\x80") << QStringLiteral(u"€");
    QTest::newRow("curly quotes") << QByteArray("\x93\x94") << QStringLiteral(u"“”");
    QTest::newRow("calculator's ten to the twentieth") << QByteArray("\xEC") << QStringLiteral(u"ì");
    QTest::newRow("undefined byte keeps its value") << QByteArray("\x81") << QString(QChar(0x81));
}

void TestWin1252::knownCharacters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // The view takes its length from the QByteArray rather than from a terminator. Each row is
    // then checked in three directions: bytes to text, text to bytes, and UTF-8 to bytes.
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    QCOMPARE(Win1252::toQString(view), text);
    QCOMPARE(Win1252::fromQString(text).value(), std::string(view));
    QCOMPARE(Win1252::fromUtf8(text.toStdString()).value(), std::string(view));
}

void TestWin1252::textsWithoutAnEightBitForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Greek letter") << QStringLiteral(u"α");
    QTest::newRow("CJK character") << QStringLiteral(u"2+漢");
    QTest::newRow("emoji (surrogate pair)") << QStringLiteral(u"😀");
}

void TestWin1252::textsWithoutAnEightBitForm()
{
    QFETCH(QString, text);
    // Text with no 8-bit form must give an empty optional from both entry points, not a lossy
    // string.
    QVERIFY(!Win1252::fromQString(text));
    QVERIFY(!Win1252::fromUtf8(text.toStdString()));
}

void TestWin1252::malformedUtf8IsRefused()
{
    QVERIFY(!Win1252::fromUtf8("\xC3"));         // lead byte without its continuation
    // The literal is split so that the \x80 escape does not swallow the following b as one more
    // hex digit.
    QVERIFY(!Win1252::fromUtf8("a\x80" "b"));   // stray continuation byte
    QVERIFY(!Win1252::fromUtf8("\xF8\x88\x80")); // no such lead byte
}

void TestWin1252::fixedTextCutsAtItsCapacity()
{
    // A 61-character text is cut to 60, a 40-character menu text to 32, and a short text is kept
    // whole.
    TextCell text(std::string(61, 'x'));
    QCOMPARE(text.size(), std::size_t(60));
    MenuCell menu(std::string(40, 'm'));
    QCOMPARE(menu.view(), std::string_view(std::string(32, 'm')));
    AboutCell about("short");
    QCOMPARE(about.view(), std::string_view("short"));
}

// QTEST_APPLESS_MAIN creates no QCoreApplication, and these conversions run without one.
QTEST_APPLESS_MAIN(TestWin1252)
#include "tst_win1252.moc"
