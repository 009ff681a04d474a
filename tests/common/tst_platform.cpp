/*
 * Checks how Platform::userLocaleLcid takes the user's locale from LC_ALL, LC_MESSAGES and LANG,
 * in that order, with an empty value counting as unset, and gives its number, or nothing for an
 * unknown locale or C. Each row sets all three variables, and a fresh TestEnvironment around each
 * row puts them back.
 */
#include "support/testenvironment.h"

#include "common/platform.h"

#include <QTest>

#include <cstdint>
#include <memory>
#include <optional>

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void localeFollowsLcAllThenLcMessagesThenLang_data();
    void localeFollowsLcAllThenLcMessagesThenLang();

private:
    // Puts the caller's locale variables back after each row.
    std::unique_ptr<TestEnvironment> m_environment;
};

namespace {

// A null value leaves the variable unset; an empty one sets it empty.
void setVariable(const char *name, const QByteArray &value)
{
    // QByteArray() is null, while QByteArray("") is empty but not null; this is how the table
    // tells unset from empty.
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

void TestPlatform::init()
{
    // Made before the row changes any variable and destroyed in cleanup after it, so each row's
    // changes are undone before the next row.
    m_environment = std::make_unique<TestEnvironment>();
}

void TestPlatform::cleanup()
{
    m_environment.reset();
}

void TestPlatform::localeFollowsLcAllThenLcMessagesThenLang_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<int>("lcid"); // -1: no locale the program knows

    const QByteArray unset;
    const QByteArray empty("");
    QTest::newRow("LC_ALL before LC_MESSAGES and LANG")
        << QByteArray("fr_FR.UTF-8") << QByteArray("de_DE.UTF-8") << QByteArray("it_IT.UTF-8") << 1036;
    QTest::newRow("LC_MESSAGES before LANG") << unset << QByteArray("de_AT.UTF-8") << QByteArray("it_IT.UTF-8")
                                             << 3079;
    QTest::newRow("an empty LC_ALL counts as unset") << empty << QByteArray("it_CH.UTF-8") << QByteArray("fr_FR")
                                                     << 2064;
    QTest::newRow("LANG when the others are empty") << empty << empty << QByteArray("pt_PT.UTF-8") << 2070;
    QTest::newRow("LANG alone") << unset << unset << QByteArray("en_GB.UTF-8") << 2057;
    // An unknown locale in a higher variable still decides: LANG's known locale is not used in its
    // place.
    QTest::newRow("an unknown LC_ALL still decides") << QByteArray("el_GR.UTF-8") << unset
                                                     << QByteArray("it_IT.UTF-8") << -1;
    QTest::newRow("the C locale in LC_MESSAGES hides LANG") << unset << QByteArray("C") << QByteArray("fr_FR.UTF-8")
                                                            << -1;
    QTest::newRow("nothing set") << unset << unset << unset << -1;
}

void TestPlatform::localeFollowsLcAllThenLcMessagesThenLang()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(int, lcid);
    setVariable("LC_ALL", lcAll);
    setVariable("LC_MESSAGES", lcMessages);
    setVariable("LANG", lang);
    const std::optional<std::uint32_t> found = Platform::userLocaleLcid();
    // An empty optional maps to -1, the table's value for no known locale.
    QCOMPARE(found ? int(*found) : -1, lcid);
}

// No application object is needed, only the environment.
QTEST_APPLESS_MAIN(TestPlatform)
#include "tst_platform.moc"
