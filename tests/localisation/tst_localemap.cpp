/*
 * Tests the mapping from locale names such as it_CH.UTF-8 to Windows locale identifiers, and from
 * those identifiers to one of the program's languages. lcidForLocaleName gives an identifier only
 * for names in its table, and LanguageFromLocale returns the language passed in when there is no
 * identifier or the identifier has no language. Each case checks both steps, with English as that
 * fallback.
 */
#include "localisation/localemap.h"
#include "localisation/texttables.h"
#include "support/testenvironment.h"

#include <QTest>

using Lcid = std::optional<std::uint32_t>;
// Registers the optional identifier so that data columns can hold it; an empty value means no
// match.
Q_DECLARE_METATYPE(Lcid)

class TestLocaleMap : public QObject
{
    Q_OBJECT

private slots:
    void localeNames_data();
    void localeNames();
    void identifiersOutsideTheTableKeepTheInitialLanguage_data();
    void identifiersOutsideTheTableKeepTheInitialLanguage();

private:
    TestEnvironment m_environment;
};

void TestLocaleMap::localeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Lcid>("lcid");
    QTest::addColumn<int>("language");
    QTest::newRow("Swiss Italian") << "it_CH.UTF-8" << Lcid(2064) << int(Language::Italian);
    QTest::newRow("Italian") << "it_IT" << Lcid(1040) << int(Language::Italian);
    QTest::newRow("Portuguese of Portugal") << "pt_PT" << Lcid(2070) << int(Language::Portuguese);
    QTest::newRow("Brazilian Portuguese") << "pt_BR.UTF-8" << Lcid(1046) << int(Language::Portuguese);
    // The @euro modifier leaves the identifier as it is, while @traditional gives Spanish of Spain
    // a different identifier.
    QTest::newRow("Austrian German with modifier") << "de_AT.UTF-8@euro" << Lcid(3079) << int(Language::German);
    QTest::newRow("Liechtenstein German") << "de_LI" << Lcid(5127) << int(Language::German);
    QTest::newRow("Spanish") << "es_ES.UTF-8" << Lcid(3082) << int(Language::Spanish);
    QTest::newRow("Spanish, traditional sort") << "es_ES@traditional" << Lcid(1034) << int(Language::Spanish);
    QTest::newRow("Puerto Rican Spanish") << "es_PR" << Lcid(20490) << int(Language::Spanish);
    QTest::newRow("Canadian French") << "fr_CA.UTF-8" << Lcid(3084) << int(Language::French);
    QTest::newRow("South African English") << "en_ZA" << Lcid(7177) << int(Language::English);
    QTest::newRow("French of Monaco is not in the table") << "fr_MC.UTF-8" << Lcid() << int(Language::English);
    QTest::newRow("Greek") << "el_GR.UTF-8" << Lcid() << int(Language::English);
    QTest::newRow("Japanese") << "ja_JP.UTF-8" << Lcid() << int(Language::English);
    QTest::newRow("C locale") << "C" << Lcid() << int(Language::English);
    // A language code without a region gives no identifier.
    QTest::newRow("language without region") << "it" << Lcid() << int(Language::English);
}

void TestLocaleMap::localeNames()
{
    QFETCH(QString, name);
    QFETCH(Lcid, lcid);
    QFETCH(int, language);
    const Lcid found = lcidForLocaleName(name.toStdString());
    QCOMPARE(found, lcid);
    QCOMPARE(int(LanguageFromLocale(found, Language::English)), language);
}

void TestLocaleMap::identifiersOutsideTheTableKeepTheInitialLanguage_data()
{
    QTest::addColumn<int>("lcid");
    QTest::newRow("French of Monaco, 0x180C") << 0x180C;
    QTest::newRow("English of the Caribbean, 0x2409") << 0x2409;
    // A bare primary-language value, with no sublanguage, is not in the table either.
    QTest::newRow("Italian primary language only, 0x0010") << 0x0010;
}

void TestLocaleMap::identifiersOutsideTheTableKeepTheInitialLanguage()
{
    QFETCH(int, lcid);
    // languageForLcid finds no language, so LanguageFromLocale returns the fallback.
    QVERIFY(!languageForLcid(std::uint32_t(lcid)));
    QCOMPARE(int(LanguageFromLocale(std::uint32_t(lcid), Language::English)), int(Language::English));
}

QTEST_APPLESS_MAIN(TestLocaleMap)
#include "tst_localemap.moc"
