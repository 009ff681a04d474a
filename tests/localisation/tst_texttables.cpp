/*
 * Checks the built-in text tables: the numbering of the languages, the sizes of the three tables
 * and of their cells, chosen texts and menu captions in each built-in language, and that the
 * loaded-language column starts empty. The helpers read one cell of freshly built tables and
 * decode it with cellText, so each case names only a row and a language column.
 */
#include "localisation/texttables.h"
#include "localisation/win1252.h"
#include "support/testenvironment.h"

#include <QTest>

class TestTextTables : public QObject
{
    Q_OBJECT

private slots:
    void languageCodes_data();
    void languageCodes();
    void tablesHaveTheirShape();
    void texts_data();
    void texts();
    void menuCaptions_data();
    void menuCaptions();
    void loadedLanguageColumnStartsEmpty();

private:
    TestEnvironment m_environment;
};

namespace {
// Builds the whole built-in tables for every cell it reads; language is a column from 0 to 3.
QString text(int row, int language)
{
    return cellText(TextTables::builtIn().text[row][language]);
}
QString menu(int row, int language)
{
    return cellText(TextTables::builtIn().menu[row][language]);
}
} // namespace

// The codes the settings file stores and the other tests name.
void TestTextTables::languageCodes_data()
{
    // Loaded is 3, which is also the fourth table column, while Spanish, Portuguese and German, at
    // 4 to 6, lie beyond the four columns.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("expected");
    QTest::newRow("Italian") << int(Language::Italian) << 0;
    QTest::newRow("English") << int(Language::English) << 1;
    QTest::newRow("French") << int(Language::French) << 2;
    QTest::newRow("loaded language") << int(Language::Loaded) << 3;
    QTest::newRow("Spanish") << int(Language::Spanish) << 4;
    QTest::newRow("Portuguese") << int(Language::Portuguese) << 5;
    QTest::newRow("German") << int(Language::German) << 6;
}

void TestTextTables::languageCodes()
{
    QFETCH(int, code);
    QTEST(code, "expected");
}

// Rows, four language columns and the cells' capacities.
void TestTextTables::tablesHaveTheirShape()
{
    const TextTables tables = TextTables::builtIn();
    // There are 48 texts, 22 menu rows with the name row 21 last, and 82 about rows.
    QCOMPARE(tables.text.size(), std::size_t(48));
    QCOMPARE(tables.menu.size(), std::size_t(22));
    QCOMPARE(tables.about.size(), std::size_t(82));
    QCOMPARE(tables.text[0].size(), std::size_t(4));
    QCOMPARE(tables.menu[0].size(), std::size_t(4));
    QCOMPARE(tables.about[0].size(), std::size_t(4));
    // A cell's capacity is the longest text it keeps: 60 for texts, 32 for captions and names, 65
    // for about lines.
    QCOMPARE(tables.text[0][0].capacity, std::size_t(60));
    QCOMPARE(tables.menu[0][0].capacity, std::size_t(32));
    QCOMPARE(tables.about[0][0].capacity, std::size_t(65));
}

void TestTextTables::texts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("title, Italian") << 0 << 0 << QStringLiteral("Calcolo orvantis");
    QTest::newRow("title, English") << 0 << 1 << QStringLiteral("Orvantis analysis");
    QTest::newRow("title line 2, English") << 2 << 1 << QStringLiteral("ANALYSIS");
    // The expected strings are exact, so the spacing and the typos the row names mention must stay
    // as written.
    QTest::newRow("simple arrangements formula, Italian (falling product mended)") << 5 << 0
        << QStringLiteral("D  =  N * (N - 1) * (N - 2) * .... * (N - K + 1)  =  ");
    QTest::newRow("simple combinations formula, Italian (mended, parenthesis closed)") << 9 << 0
        << QStringLiteral("C  =  (N * (N - 1) * (N - 2) * ...* (N - K + 1)) / K!  =  ");
    QTest::newRow("simple combinations formula, English keeps its capital N") << 9 << 1
        << QStringLiteral("C  =  (n * (n - 1) * (n - 2) * ...* (N - p + 1)) / p!  =  ");
    QTest::newRow("simple combinations formula, French") << 9 << 2
        << QStringLiteral("C  =  (n * (n - 1) * (n - 2) * ...* (n - r + 1)) / r!  =  ");
    QTest::newRow("combinations with repetition formula, English") << 10 << 1
        << QStringLiteral("S  =  ((n + p - 1) * (n + p - 2) * ...* n) / p!  =  ");
    QTest::newRow("French kind 5 keeps its typo") << 16 << 2
        << QStringLiteral(u"combinatisons avec répétition");
    QTest::newRow("English numbers keep their typo") << 18 << 1 << QStringLiteral("numbres");
    QTest::newRow("Italian coefficient keeps its typo") << 39 << 0 << QStringLiteral("cofficiente n. ");
    QTest::newRow("Italian n label") << 22 << 0 << QStringLiteral("Numero di elementi      N = ");
    QTest::newRow("Italian k label") << 31 << 0 << QStringLiteral("Classe                        k = ");
    QTest::newRow("French lead-in of the panel") << 24 << 2 << QStringLiteral(u"premières");
    // Row 40 has no Italian text, and its empty cell compares equal to an empty QString.
    QTest::newRow("no translation credit in Italian") << 40 << 0 << QString();
    QTest::newRow("notice, Italian") << 44 << 0 << QStringLiteral(u"Il programma non può aprire il file");
    QTest::newRow("radians, French") << 47 << 2 << QStringLiteral("Radians");
}

void TestTextTables::texts()
{
    QFETCH(int, row);
    QFETCH(int, language);
    QFETCH(QString, expected);
    QCOMPARE(text(row, language), expected);
}

void TestTextTables::menuCaptions_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("file, French") << 0 << 2 << QStringLiteral("&Fichier");
    QTest::newRow("French, with leading blank") << 4 << 2 << QStringLiteral(u" &Française");
    // Captions keep their surrounding blanks and their & accelerator marks.
    QTest::newRow("help menu") << 12 << 1 << QStringLiteral("   ?   ");
    QTest::newRow("windows, French") << 8 << 2 << QStringLiteral(u"F&enêtres");
    QTest::newRow("load, English with two accelerators") << 19 << 1
        << QStringLiteral("&Load another &version");
    QTest::newRow("default language, French") << 20 << 2 << QStringLiteral("Langue de &defaut");
}

void TestTextTables::menuCaptions()
{
    QFETCH(int, row);
    QFETCH(int, language);
    QFETCH(QString, expected);
    QCOMPARE(menu(row, language), expected);
}

void TestTextTables::loadedLanguageColumnStartsEmpty()
{
    // Column 3 is the loaded language, which is filled only when a language file is read.
    const TextTables tables = TextTables::builtIn();
    for (const auto &row : tables.text)
        QVERIFY(row[3].empty());
    for (const auto &row : tables.menu)
        QVERIFY(row[3].empty());
    // The loaded language's name, in all four columns.
    for (const auto &cell : tables.menu[21])
        QVERIFY(cell.empty());
}

QTEST_APPLESS_MAIN(TestTextTables)
#include "tst_texttables.moc"
