/*
 * Tests the reading of translation files: splitting bytes into lines, checking the 157-line
 * layout, copying texts into the loaded-language column of the tables, and reading a file from
 * disk into tables and state. validLines builds a well-formed layout, and each case changes one
 * line or the terminators; join and withLine turn it into file bytes, and writeFile puts them in
 * the temporary folder that init checks. The pure LanguageFile functions are tested on byte
 * strings, while ReadLanguageFile is tested on real files, where a rejected or unreadable file
 * must leave the tables and the state as they were. The file-name helpers and the files shipped in
 * the runtime folder are checked too.
 */
#include "localisation/authorinfo.h"
#include "localisation/languagefile.h"
#include "localisation/win1252.h"
#include "support/testenvironment.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;
// Registers the vector of lines so that data columns and QFETCH can carry it.
Q_DECLARE_METATYPE(Lines)

class TestLanguageFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void splitLines_data();
    void splitLines();
    void splittingStopsAtTheLimit();
    void validation_data();
    void validation();
    void fillsColumnThreeAndTheLanguageName();
    void cutsLongTexts_data();
    void cutsLongTexts();
    void keepsTheBytesOfTheCodePage();

    void acceptedFileBecomesTheLoadedLanguage();
    void rejectedFileChangesNothing();
    void missingFileIsUnreadable();
    void survivesAnyFile_data();
    void survivesAnyFile();
    void readingStopsOnceTheFileHasTooManyLines();

    void extension_data();
    void extension();
    void flagPath_data();
    void flagPath();
    void defaultNames();

    void shippedFilesAreValid_data();
    void shippedFilesAreValid();

private:
    TestEnvironment m_environment;
    // One temporary folder serves the whole test object; the file tests write into it and reuse
    // names, and writeFile truncates any earlier file of the same name.
    QTemporaryDir m_dir;
};

namespace {

// A valid file whose lines say where they go.
Lines validLines()
{
    Lines lines;
    for (int i = 0; i < 81; ++i)
        lines.push_back("a" + std::to_string(100 + i).substr(1) + "memo line " + std::to_string(i));
    lines.push_back("###");
    lines.push_back("### menu");
    // Each name line is a two-letter code, an equals sign and the name; this three-character
    // prefix is dropped when the tables are filled.
    for (const char *name : {"it=Spagnola", "en=Spanish", "fr=Espagnole", "es=Espanol"})
        lines.push_back(name);
    for (int row = 0; row < 21; ++row)
        lines.push_back("m" + std::to_string(100 + row).substr(1) + "&menu " + std::to_string(row));
    lines.push_back("### texts");
    for (int row = 0; row < 48; ++row)
        lines.push_back("t" + std::to_string(100 + row).substr(1) + " text " + std::to_string(row));
    return lines;
}

// Puts the terminator after every line, or after all but the last when finalTerminator is false:
// {"a", "b"} with CR LF gives a, CR LF, b, CR LF, or leaves off the last CR LF.
std::string join(const Lines &lines, const std::string &terminator, bool finalTerminator = true)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || finalTerminator)
            text += terminator;
    }
    return text;
}

// Replaces one line of the valid layout by index, so that a case tests a single change, then joins
// the lines with CR LF, including a final one.
std::string withLine(std::size_t index, const std::string &line)
{
    Lines lines = validLines();
    lines[index] = line;
    return join(lines, "\r\n");
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const std::string &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(bytes.data(), qint64(bytes.size()));
    return path;
}

bool sameTables(const TextTables &a, const TextTables &b)
{
    return a.text == b.text && a.menu == b.menu && a.about == b.about;
}

// Copies the view together with its length, so NUL bytes inside the text stay in the array.
QByteArray bytes(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

void TestLanguageFile::init()
{
    // Runs before each test, because the file tests need the temporary folder.
    QVERIFY(m_dir.isValid());
}

void TestLanguageFile::splitLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Lines>("expected");
    QTest::newRow("no terminator") << QByteArray("a") << Lines {"a"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb") << Lines {"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb") << Lines {"a", "b"};
    QTest::newRow("lone LF") << QByteArray("a\nb") << Lines {"a", "b"};
    QTest::newRow("a final terminator adds no line") << QByteArray("a\r\nb\r\n") << Lines {"a", "b"};
    QTest::newRow("a final lone CR adds no line") << QByteArray("a\r") << Lines {"a"};
    QTest::newRow("an empty last line counts") << QByteArray("a\r\n\r\n") << Lines {"a", ""};
    // CR LF is one terminator but LF CR is two, so the CR after the LF ends an empty line.
    QTest::newRow("LF then CR ends two lines") << QByteArray("a\n\rb") << Lines {"a", "", "b"};
    QTest::newRow("two CRs end two lines") << QByteArray("a\r\rb") << Lines {"a", "", "b"};
    QTest::newRow("mixed terminators") << QByteArray("a\r\nb\rc\nd") << Lines {"a", "b", "c", "d"};
    QTest::newRow("empty text has no lines") << QByteArray() << Lines {};
    QTest::newRow("a lone terminator is one empty line") << QByteArray("\r\n") << Lines {""};
    // Everything from the first NUL on is dropped, so the cut-off line b ends the list and c and d
    // are never seen.
    QTest::newRow("NUL ends the text") << QByteArray("a\nb\0c\nd", 7) << Lines {"a", "b"};
    QTest::newRow("NUL first leaves nothing") << QByteArray("\0a\nb", 4) << Lines {};
}

void TestLanguageFile::splitLines()
{
    QFETCH(QByteArray, text);
    QFETCH(Lines, expected);
    const auto lines = LanguageFile::splitLines(std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(Lines(lines.begin(), lines.end()), expected);
}

void TestLanguageFile::splittingStopsAtTheLimit()
{
    const std::string text(1000, '\n');
    // A thousand line feeds would make a thousand empty lines; the limit stops the split at 158,
    // one more than a valid file holds.
    QCOMPARE(LanguageFile::splitLines(text, 158).size(), std::size_t(158));
}

void TestLanguageFile::validation_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    // Each case is built from the valid 157 lines: fewer drops the last text and more adds a
    // 158th.
    const Lines lines = validLines();
    Lines fewer = lines;
    fewer.pop_back();
    Lines more = lines;
    more.push_back("t48 one too many");

    QTest::newRow("157 lines") << bytes(join(lines, "\r\n", false)) << true;
    QTest::newRow("157 lines and a final CR LF") << bytes(join(lines, "\r\n")) << true;
    QTest::newRow("157 lines ended by lone CRs") << bytes(join(lines, "\r")) << true;
    QTest::newRow("157 lines ended by lone LFs") << bytes(join(lines, "\n")) << true;
    QTest::newRow("156 lines") << bytes(join(fewer, "\r\n")) << false;
    QTest::newRow("158 lines") << bytes(join(more, "\r\n")) << false;
    // The extra CR LF after the final one adds an empty last line, which counts, making 158.
    QTest::newRow("158 lines, the last one empty") << bytes(join(lines, "\r\n") + "\r\n") << false;
    QTest::newRow("text after a NUL is not read") << bytes(join(lines, "\r\n") + std::string(1, '\0') + "junk\r\n")
                                                  << true;
    QTest::newRow("NUL cuts the file short") << bytes(withLine(100, std::string("m1", 2) + '\0' + "x")) << false;
    // These cases expect the second check line to be judged only by a lowercase m as its fifth
    // character: abcdm passes, while ### Menu, ### with a blank, ###m and an empty line fail.
    QTest::newRow("check line with m in fifth place") << bytes(withLine(82, "abcdm")) << true;
    QTest::newRow("upper-case M") << bytes(withLine(82, "### Menu")) << false;
    QTest::newRow("four-character check line") << bytes(withLine(82, "### ")) << false;
    QTest::newRow("m in fourth place") << bytes(withLine(82, "###m")) << false;
    QTest::newRow("empty check line") << bytes(withLine(82, "")) << false;
    QTest::newRow("empty texts are fine") << bytes(withLine(120, "")) << true;
}

void TestLanguageFile::validation()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    const auto lines = LanguageFile::validate(std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(lines.has_value(), valid);
    // On success the result holds exactly the 157 lines.
    if (valid)
        QCOMPARE(lines->size(), std::size_t(157));
}

void TestLanguageFile::fillsColumnThreeAndTheLanguageName()
{
    // Starts from the built-in tables and keeps a copy, to show that only the loaded-language
    // column and the name row change.
    TextTables tables = TextTables::builtIn();
    const TextTables before = tables;
    LanguageFile::fillTables(tables, validLines());

    const std::vector<std::string_view> names {"Spagnola", "Spanish", "Espagnole", "Espanol"};
    for (int column = 0; column < 4; ++column)
        QCOMPARE(tables.menu[21][column].view(), names[column]);
    // Captions and texts lose their three-character prefix; texts also lose the blank after it.
    QCOMPARE(tables.menu[0][Language::Loaded].view(), "&menu 0");
    QCOMPARE(tables.menu[20][Language::Loaded].view(), "&menu 20");
    QCOMPARE(tables.text[0][Language::Loaded].view(), "text 0");
    QCOMPARE(tables.text[47][Language::Loaded].view(), "text 47");
    // The built-in columns and the memo stay as they were.
    for (int row = 0; row < 48; ++row)
        for (int column = 0; column < Language::Loaded; ++column)
            QCOMPARE(tables.text[row][column], before.text[row][column]);
    // Only menu rows 0 to 20 are compared, because row 21 is written in all four columns.
    for (int row = 0; row < 21; ++row)
        for (int column = 0; column < Language::Loaded; ++column)
            QCOMPARE(tables.menu[row][column], before.menu[row][column]);
    QVERIFY(tables.about == before.about);
}

void TestLanguageFile::cutsLongTexts_data()
{
    // line is an index into the layout of validLines, content replaces that line, and expected is
    // the cell it must produce.
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray forty(40, 'x');
    const QByteArray seventy = QByteArray("0123456789").repeated(7);
    QTest::newRow("menu caption kept as written") << 87 << QByteArray("m00&Archivo") << QByteArray("&Archivo");
    // Captions and names keep at most 32 characters after their prefix.
    QTest::newRow("menu caption of 40 characters cut to 32") << 88 << "m01" + forty << forty.left(32);
    QTest::newRow("language name of 40 characters cut to 32") << 86 << "es=" + forty << forty.left(32);
    QTest::newRow("title line loses its blank") << 109 << QByteArray("t00 Titulo") << QByteArray("Titulo");
    QTest::newRow("text without a blank loses its first letter") << 110 << QByteArray("t01Titulo")
                                                                 << QByteArray("itulo");
    // After the prefix, t02 leaves seventy characters; the cut to 60 keeps 0 to 59, and dropping
    // the first leaves the 59 characters from index 1.
    QTest::newRow("text cut to 60, then its first character removed") << 111 << "t02" + seventy
                                                                      << seventy.mid(1, 59);
    // A line of three characters or fewer has nothing after its prefix, and a single character
    // after it is removed, so each of these yields an empty cell.
    QTest::newRow("three-character text line is empty") << 112 << QByteArray("t03") << QByteArray();
    QTest::newRow("short text line is empty") << 113 << QByteArray("t") << QByteArray();
    QTest::newRow("text of a single character is empty") << 114 << QByteArray("t05 ") << QByteArray();
}

void TestLanguageFile::cutsLongTexts()
{
    QFETCH(int, line);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, expected);
    Lines lines = validLines();
    lines[std::size_t(line)] = content.toStdString();
    // Empty tables are enough here, since only the loaded column is read back.
    TextTables tables;
    LanguageFile::fillTables(tables, lines);
    // Maps a layout line to its cell: 109 and up go to text row line - 109, 87 to 107 to menu row
    // line - 87, and 83 to 86 to name row 21, column line - 83. For example, 111 reads text row 2
    // and 86 reads menu[21][3].
    const std::string_view cell = line >= 109 ? tables.text[line - 109][Language::Loaded].view()
        : line >= 87                           ? tables.menu[line - 87][Language::Loaded].view()
                                               : tables.menu[21][line - 83].view();
    QCOMPARE(bytes(cell), expected);
}

void TestLanguageFile::keepsTheBytesOfTheCodePage()
{
    Lines lines = validLines();
    // The accented letters are single Windows-1252 bytes; the cell keeps them, and cellText turns
    // them into ñ and á.
    lines[86] = "es= &Espa\xF1ol";
    lines[109] = "t00 C\xE1lculo";
    TextTables tables;
    LanguageFile::fillTables(tables, lines);
    QCOMPARE(cellText(tables.menu[21][Language::Loaded]), QStringLiteral(u" &Español"));
    QCOMPARE(cellText(tables.text[0][Language::Loaded]), QStringLiteral(u"Cálculo"));
}

void TestLanguageFile::acceptedFileBecomesTheLoadedLanguage()
{
    const QString path = writeFile(m_dir, QStringLiteral("good.lng"), join(validLines(), "\r\n"));
    TextTables tables = TextTables::builtIn();
    LanguageFileState state;
    // An accepted file records its path and its 157 lines in the state and fills the loaded
    // column.
    QCOMPARE(ReadLanguageFile(path, tables, state).result, ReadResult::Accepted);
    QCOMPARE(state.acceptedPath, path);
    QCOMPARE(state.LanguageLines, validLines());
    QCOMPARE(tables.text[3][Language::Loaded].view(), "text 3");
}

void TestLanguageFile::rejectedFileChangesNothing()
{
    TextTables tables = TextTables::builtIn();
    LanguageFileState state;
    const QString good = writeFile(m_dir, QStringLiteral("good.lng"), join(validLines(), "\r\n"));
    QCOMPARE(ReadLanguageFile(good, tables, state).result, ReadResult::Accepted);
    const TextTables before = tables;

    // The second file also changes a text but has a broken check line, so it is rejected; the
    // tables must not show Other, and the state must keep the first file.
    Lines other = validLines();
    other[109] = "t00 Other";
    other[82] = "### Menu";
    const QString bad = writeFile(m_dir, QStringLiteral("bad.lng"), join(other, "\r\n"));
    QCOMPARE(ReadLanguageFile(bad, tables, state).result, ReadResult::Rejected);
    QVERIFY(sameTables(tables, before));
    QCOMPARE(state.acceptedPath, good);
    QCOMPARE(state.LanguageLines, validLines());
}

void TestLanguageFile::missingFileIsUnreadable()
{
    TextTables tables = TextTables::builtIn();
    LanguageFileState state;
    // A file that does not exist gives Unreadable with a message, not Rejected, and touches
    // neither the tables nor the state.
    const ReadOutcome outcome = ReadLanguageFile(m_dir.filePath(QStringLiteral("none.lng")), tables, state);
    QCOMPARE(outcome.result, ReadResult::Unreadable);
    QVERIFY(!outcome.error.isEmpty());
    QVERIFY(sameTables(tables, TextTables::builtIn()));
    QVERIFY(state.acceptedPath.isEmpty());
}

void TestLanguageFile::survivesAnyFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("accepted");
    constexpr qsizetype TenMegabytes = 10 * 1024 * 1024;

    QByteArray junk(TenMegabytes, Qt::Uninitialized);
    // A fixed seed makes the junk the same on every run; fillRange writes size / 4 whole 32-bit
    // words, which cover all ten megabytes.
    QRandomGenerator random(20240611);
    random.fillRange(reinterpret_cast<quint32 *>(junk.data()), junk.size() / 4);
    // With every NUL replaced, splitting cannot stop early at a zero byte.
    QByteArray junkWithoutNul = junk;
    junkWithoutNul.replace('\0', 'x');

    // 157 lines of 64 KB each: accepted, every text cut to its cell.
    Lines huge = validLines();
    // Check lines are padded with # so the second keeps m as its fifth character; every other line
    // is padded with m.
    for (std::string &line : huge)
        line += std::string(64 * 1024, line[0] == '#' ? '#' : 'm');

    // Each of these must come back as Rejected, never Unreadable, and leave the tables and the
    // state untouched.
    QTest::newRow("binary junk, 10 MB") << junk << false;
    QTest::newRow("binary junk without NUL, 10 MB") << junkWithoutNul << false;
    QTest::newRow("10 MB without a terminator") << QByteArray(TenMegabytes, 'a') << false;
    QTest::newRow("10 MB of line feeds") << QByteArray(TenMegabytes, '\n') << false;
    QTest::newRow("10 MB of CR LF") << QByteArray("\r\n").repeated(TenMegabytes / 2) << false;
    QTest::newRow("NUL bytes only") << QByteArray(4096, '\0') << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("157 lines of 64 KB") << bytes(join(huge, "\r\n")) << true;
}

void TestLanguageFile::survivesAnyFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, accepted);
    const QString path = writeFile(m_dir, QStringLiteral("any.lng"), content.toStdString());
    TextTables tables = TextTables::builtIn();
    LanguageFileState state;
    const ReadOutcome outcome = ReadLanguageFile(path, tables, state);
    QCOMPARE(outcome.result, accepted ? ReadResult::Accepted : ReadResult::Rejected);
    if (accepted) {
        // The 64 KB tails are cut: texts to 60 characters less the first, captions to 32.
        QCOMPARE(tables.text[0][Language::Loaded].size(), std::size_t(59));
        QCOMPARE(tables.menu[0][Language::Loaded].size(), std::size_t(32));
    } else {
        QVERIFY(sameTables(tables, TextTables::builtIn()));
        QVERIFY(state.LanguageLines.empty());
    }
}

void TestLanguageFile::readingStopsOnceTheFileHasTooManyLines()
{
    // Ten megabytes of line feeds, read from memory rather than from a file.
    QByteArray lineFeeds(10 * 1024 * 1024, '\n');
    QBuffer device(&lineFeeds);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const std::optional<std::string> text = LanguageFile::readText(device);
    QVERIFY(text.has_value());
    // readText returns far less than the buffer, yet that text still splits into more lines than a
    // valid file has, so the excess is still seen.
    QVERIFY(text->size() < 1024 * 1024);
    QVERIFY(LanguageFile::splitLines(*text).size() > 157);
}

void TestLanguageFile::extension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    // Only a final component ending in lowercase .lng passes, and the name before it may hold
    // non-ASCII letters.
    QTest::newRow("plain name") << QStringLiteral("orvdeutsch.lng") << true;
    QTest::newRow("full path") << QStringLiteral("/home/ana/idiomas/catal\u00E0.lng") << true;
    QTest::newRow("upper case") << QStringLiteral("/tmp/orvdeutsch.LNG") << false;
    QTest::newRow("mixed case") << QStringLiteral("orvdeutsch.Lng") << false;
    QTest::newRow("another extension after it") << QStringLiteral("orvdeutsch.lng.bak") << false;
    QTest::newRow("no extension") << QStringLiteral("orvdeutsch") << false;
    // A .lng that belongs to a folder name, or a path ending in a slash, does not count.
    QTest::newRow("dot only in a folder name") << QStringLiteral("/tmp/files.lng/orvdeutsch") << false;
    QTest::newRow("folder ends in .lng") << QStringLiteral("/tmp/files.lng/") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestLanguageFile::extension()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QCOMPARE(LanguageFile::hasLanguageExtension(path), accepted);
}

void TestLanguageFile::flagPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // Only the last extension is replaced by .bmp; dots in folders and earlier in the name stay.
    QTest::newRow("relative") << QStringLiteral(u"orvespañol.lng") << QStringLiteral(u"orvespañol.bmp");
    QTest::newRow("full path") << QStringLiteral("/a.b/c.lng") << QStringLiteral("/a.b/c.bmp");
    QTest::newRow("only the last extension") << QStringLiteral("x.y.lng") << QStringLiteral("x.y.bmp");
}

void TestLanguageFile::flagPath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(LanguageFile::flagPath(path), expected);
}

void TestLanguageFile::defaultNames()
{
    QCOMPARE(LanguageFile::defaultFileName(Language::Spanish), QStringLiteral(u"orvespañol.lng"));
    QCOMPARE(LanguageFile::defaultFileName(Language::Portuguese), QStringLiteral(u"orvportuguês.lng"));
    QCOMPARE(LanguageFile::defaultFileName(Language::German), QStringLiteral("orvdeutsch.lng"));
    // The loaded language and English have no default file name.
    QVERIFY(LanguageFile::defaultFileName(Language::Loaded).isEmpty());
    QVERIFY(LanguageFile::defaultFileName(Language::English).isEmpty());
}

void TestLanguageFile::shippedFilesAreValid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("Spanish") << QStringLiteral(u"orvespañol.lng") << QStringLiteral(u" &Español")
                             << QStringLiteral(u"Cálculo orvantis");
    QTest::newRow("Portuguese") << QStringLiteral(u"orvportuguês.lng") << QStringLiteral(u" &Português")
                                << QStringLiteral(u"Cálculo orvantis");
    QTest::newRow("German") << QStringLiteral("orvdeutsch.lng") << QStringLiteral(" &Deutsch")
                            << QStringLiteral("Orvantis Kombinatorik");
}

void TestLanguageFile::shippedFilesAreValid()
{
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(QString, title);
    TextTables tables = TextTables::builtIn();
    LanguageFileState state;
    // ORV_RUNTIME_DIR is a preprocessor string naming the folder that holds the shipped files.
    const QString path = QStringLiteral(ORV_RUNTIME_DIR "/") + name;
    QCOMPARE(ReadLanguageFile(path, tables, state).result, ReadResult::Accepted);
    QCOMPARE(cellText(tables.menu[21][Language::Loaded]), language);
    QCOMPARE(cellText(tables.text[0][Language::Loaded]), title);

    // The memo's 81 lines fit the about box's 65 characters and start and
    // end like the built-in ones.
    QVERIFY(LanguageFile::lineText(state.LanguageLines[0]).empty());
    for (std::size_t i = 1; i < 81; ++i) {
        const std::string_view text = LanguageFile::lineText(state.LanguageLines[i]);
        QVERIFY2(text.size() <= 65, state.LanguageLines[i].c_str());
    }
    // It ends with the invitation to send translations to the author.
    bool invites = false;
    // The address may appear on any of the last six memo lines, 75 to 80.
    for (std::size_t i = 75; i < 81; ++i)
        invites = invites || LanguageFile::lineText(state.LanguageLines[i]).find(AuthorInfo::Email) != std::string_view::npos;
    QVERIFY(invites);
    // Every text fits its cell: nothing is lost to the cuts. Lines 109..156
    // hold the 48 texts, lines 83..107 the 25 names and menu captions.
    for (std::size_t line = 109; line < 157; ++line)
        QVERIFY(LanguageFile::lineText(state.LanguageLines[line]).size() <= 60);
    // The range stops at 107, just before the check line at 108.
    for (std::size_t line = 83; line < 108; ++line)
        QVERIFY(LanguageFile::lineText(state.LanguageLines[line]).size() <= 32);
}

QTEST_GUILESS_MAIN(TestLanguageFile)
#include "tst_languagefile.moc"
