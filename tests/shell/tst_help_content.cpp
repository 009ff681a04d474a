// The help files teach with examples and quote the program's own texts; the
// examples carry their data in attributes. These tests read every example of
// the three files and check it against the program: the generation of the
// groupings, the calculator, the binomial coefficients and the text tables.

#include "support/testenvironment.h"

#include "binomial/coefficients.h"
#include "binomial/drawingplan.h"
#include "binomial/picturetext.h"
#include "calculator/calcsession.h"
#include "combinatorics/generation.h"
#include "combinatorics/groupingsource.h"
#include "combinatorics/groupingsymbols.h"
#include "combinatorics/listexport.h"
#include "listing/countingtree.h"
#include "listing/listingpages.h"
#include "listing/markshapes.h"
#include "anagrams/multiset.h"
#include "anagrams/multisetinput.h"
#include "anagrams/multisetranking.h"
#include "anagrams/labelledsource.h"
#include "combinatorics/orderforgottensource.h"
#include "combinatorics/pascalsplitsource.h"
#include "combinatorics/starsandbarssource.h"
#include "combinatorics/orderings.h"
#include "combinatorics/ranking.h"
#include "combinatorics/typedinput.h"
#include "common/helpdocument.h"
#include "common/zoom.h"
#include "guide/exactcount.h"
#include "guide/listingoffer.h"
#include "guide/outcome.h"
#include "guide/problems.h"
#include "guide/questions.h"
#include "practice/diagnosis.h"
#include "localisation/texttables.h"
#include "localisation/win1252.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

// Pairs a shipped file with the language whose texts, number grouping and practice headings it
// must match.
struct HelpFile
{
    const char *name;
    // Used as an index into three-entry arrays (the locales in readersNumber and readersDigits,
    // the PracticeHeadings entries), so it must stay below 3.
    std::uint8_t language;
};

// The order here is the order of every data row that walks the files.
const HelpFile HelpFiles[] = {
    {"Calcolo orvantis.hlp", Language::Italian},
    {"Orvantis analysis.hlp", Language::English},
    {"Calcul orvantis.hlp", Language::French},
};

// Returns an empty string when the file can't be opened, so the whole-file checks then find no
// examples rather than stopping.
QString readHelpFile(const char *name)
{
    QFile file(QStringLiteral(ORV_RUNTIME_DIR "/") + QString::fromUtf8(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The lazy .*? with DotMatchesEverything removes each comment on its own, even across lines.
    // Two comments never swallow the text between them, and examples inside a comment are never
    // checked.
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return QString::fromUtf8(file.readAll()).remove(comment);
}

// An element of a help file that carries data: its attributes and what it
// holds up to its closing tag (the files never nest an element with data in
// one of the same name).
struct Marked
{
    // Attribute values after decodeAttribute. A name that appears twice keeps its last value,
    // since QHash::insert replaces.
    QHash<QString, QString> attributes;
    // The raw HTML between the start tag and the first closing tag of the same name.
    QString inner;

    // A missing attribute reads as an empty string, so toInt and toLongLong on it give 0.
    QString operator[](const char *name) const { return attributes.value(QString::fromLatin1(name)); }
    bool has(const char *name) const { return attributes.contains(QString::fromLatin1(name)); }
    // The text a reader sees, as HelpDocument::plainText makes it from the inner HTML.
    QString shown() const { return HelpDocument::plainText(inner); }
};

QString decodeAttribute(QString value)
{
    // "&amp;" is replaced last, so "&amp;lt;" becomes "&lt;" and is not decoded twice into "<".
    return value.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The elements that carry the attribute `key`.
QList<Marked> markedElements(const QString &text, const QString &key)
{
    // Matches only start tags whose attributes all have double-quoted values. A tag with an
    // unquoted or single-quoted value, or one closed by "/>", is not matched. Attribute names may
    // hold hyphens, as data-* names do.
    static const QRegularExpression startTag(QStringLiteral("<(\\w+)((?:\\s+[\\w-]+=\"[^\"]*\")*)\\s*>"));
    static const QRegularExpression attribute(QStringLiteral("([\\w-]+)=\"([^\"]*)\""));
    QList<Marked> found;
    for (auto it = startTag.globalMatch(text); it.hasNext();) {
        const auto tag = it.next();
        Marked element;
        for (auto a = attribute.globalMatch(tag.captured(2)); a.hasNext();) {
            const auto match = a.next();
            element.attributes.insert(match.captured(1), decodeAttribute(match.captured(2)));
        }
        // Skips the element unless the attribute name matches `key` exactly. Tags without the key
        // still go through attribute parsing first.
        if (!element.attributes.contains(key))
            continue;
        // Searches from the end of the start tag for "</name>", using the tag name captured from
        // the start tag.
        const qsizetype end = text.indexOf(QStringLiteral("</%1>").arg(tag.captured(1)), tag.capturedEnd());
        element.inner = text.mid(tag.capturedEnd(), end - tag.capturedEnd());
        found.append(element);
    }
    return found;
}

// The marked elements of every page of a file, with the page's id.
QList<std::pair<QString, Marked>> markedInFile(const char *name, const QString &key)
{
    QList<std::pair<QString, Marked>> found;
    // Parses the file into pages first and searches each page's HTML on its own. Each element is
    // reported with its page id, and no match spans two pages.
    const HelpDocument document = HelpDocument::parse(readHelpFile(name));
    for (const HelpPage &page : document.pages()) {
        for (const Marked &element : markedElements(page.html, key))
            found.append({page.id, element});
    }
    return found;
}

// A text-table cell as the help quotes it: cellText with runs of whitespace collapsed to single
// blanks and the ends trimmed.
QString tableText(std::string_view cell)
{
    return cellText(cell).simplified();
}

// A menu caption as the menu shows it: "&" marks the underlined letter.
QString menuText(std::string_view cell)
{
    // "&&" becomes a placeholder before single '&' marks are removed, then turns back into one
    // '&'. For example, "&Copy" gives "Copy" and "A&&B" gives "A&B".
    return cellText(cell).replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&')).simplified();
}

QString groupingsText(Kind kind, ElementSet elements, int n, int k)
{
    // Runs the generator until next() returns null and keeps each grouping's Latin-1 text. The
    // result is every grouping of the kind, in generation order, with single blanks between them.
    ArrangementGenerator generator({kind, elements, n, k});
    QStringList groupings;
    while (const Grouping *grouping = generator.next())
        groupings.append(QString::fromLatin1(grouping->text().data(), qsizetype(grouping->text().size())));
    return groupings.join(QLatin1Char(' '));
}

// "(a+b)4=a4+4a3b+6a2b2+4ab3+b4": the expansion as the help writes it, with
// exponents as plain digits and without blanks.
QString expansionText(int n)
{
    // For n = 2 the row is "1 2 1". k = 0 gives "a2", k = 1 gives "2ab", and k = 2 gives "b2", so
    // the result is "(a+b)2=a2+2ab+b2". A coefficient of "1" is left out, and so is an exponent of
    // 1.
    const std::vector<std::string> row = Binomial::pascalRow(n);
    QStringList terms;
    for (int k = 0; k <= n; ++k) {
        QString term = row[k] == "1" ? QString() : QString::fromStdString(row[k]);
        if (n - k > 0)
            term += QStringLiteral("a") + (n - k > 1 ? QString::number(n - k) : QString());
        if (k > 0)
            term += QStringLiteral("b") + (k > 1 ? QString::number(k) : QString());
        terms.append(term);
    }
    return QStringLiteral("(a+b)%1=").arg(n) + terms.join(QLatin1Char('+'));
}

ElementSet elementSetNamed(const QString &name)
{
    // Any other name, and a missing attribute, gives ElementSet::Letters.
    if (name == QLatin1String("numbers"))
        return ElementSet::Numbers;
    if (name == QLatin1String("colours"))
        return ElementSet::Colours;
    return ElementSet::Letters;
}

// The blanks that keep a number's groups together, as plain spaces.
QString blanksAsSpaces(QString text)
{
    // U+202F and U+00A0 both become a plain space, so a match doesn't depend on which blank the
    // locale or the help file uses between groups.
    return text.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' '));
}

// A number as a reader of the language writes it: "10,077,696",
// "10.077.696", "10 077 696".
QString readersNumber(std::int64_t number, std::uint8_t language)
{
    const QLocale::Language locales[] = {QLocale::Italian, QLocale::English, QLocale::French};
    // Indexed by the HelpFile language: 0 is Italian, 1 English and 2 French in this array.
    return blanksAsSpaces(QLocale(locales[language]).toString(qint64(number)));
}

// Letters A.. or digits 1.. as element values.
GroupingValues groupingValues(const QString &symbols)
{
    GroupingValues grouping;
    // The cast keeps only the low 8 bits of the length.
    grouping.length = std::uint8_t(symbols.size());
    for (qsizetype i = 0; i < symbols.size(); ++i) {
        const char16_t c = symbols.at(i).unicode();
        // '1' to '9' give 1 to 9; any other character c gives c - 'A' + 1, so 'A' is 1 and 'C' is
        // 3. "BDF" becomes length 3 with values {2, 4, 6}.
        grouping.values[std::size_t(i)] = std::uint8_t(c >= u'1' && c <= u'9' ? c - u'0' : c - u'A' + 1);
    }
    return grouping;
}

QString lettersOf(const GroupingValues &grouping, bool blanks = false)
{
    QStringList symbols;
    for (int i = 0; i < grouping.length; ++i) {
        const int value = grouping.values[std::size_t(i)];
        // Value 0 stands for an open place and prints as "_". Every other value prints as a
        // letter, so a grouping typed as "13" comes back as "AC".
        symbols.append(value == 0 ? QStringLiteral("_") : QString(QLatin1Char(char('A' + value - 1))));
    }
    // With `blanks`, places are written apart: {1, 0, 0} gives "A _ _", the form of the
    // explanation tables.
    return symbols.join(blanks ? QStringLiteral(" ") : QString());
}

// The rows of a table's body: its cells' texts, a blank between cells.
QStringList tableRows(const QString &html)
{
    // A row with no <td> cell, such as a heading row of <th> cells, gives no entry, so only the
    // body rows are compared.
    static const QRegularExpression row(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList rows;
    for (auto r = row.globalMatch(html); r.hasNext();) {
        QStringList cells;
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
            cells.append(HelpDocument::plainText(c.next().captured(1)).simplified());
        if (!cells.isEmpty())
            rows.append(blanksAsSpaces(cells.join(QLatin1Char(' '))));
    }
    return rows;
}

GroupingFault faultNamed(const QString &name)
{
    // The markup's fault names and the parser's faults they stand for.
    const std::pair<const char *, GroupingFault> faults[] = {
        {"none", GroupingFault::None},         {"unknown", GroupingFault::UnknownSymbol},
        {"beyond", GroupingFault::BeyondElements}, {"length", GroupingFault::WrongLength},
        {"repeat", GroupingFault::Repeated},   {"order", GroupingFault::OutOfOrder},
    };
    for (const auto &[text, fault] : faults) {
        if (name == QLatin1String(text))
            return fault;
    }
    // Any other name, "empty" and a missing attribute included, gives GroupingFault::Empty.
    return GroupingFault::Empty;
}

// The guide's answers as the help's markup names them.
std::optional<std::vector<Guide::Answer>> guideAnswers(const QString &names)
{
    using enum Guide::Answer;
    const std::pair<const char *, Guide::Answer> answers[] = {
        {"all", AllElements},      {"some", OnlySome},        {"ordered", OrderMatters}, {"unordered", OrderDoesNotMatter},
        {"repeats", RepetitionAllowed}, {"once", NoRepetition}, {"alike", SomeAlike},     {"different", AllDifferent},
    };
    std::vector<Guide::Answer> path;
    // Names are split on blanks with empty parts dropped, so extra blanks are harmless. An empty
    // string gives an empty path, not nullopt.
    for (const QString &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto named = std::find_if(std::begin(answers), std::end(answers),
                                        [&name](const auto &entry) { return name == QLatin1String(entry.first); });
        // One unknown name rejects the whole list, so a misspelt answer fails the isValidPath
        // check and does not quietly shorten the path.
        if (named == std::end(answers))
            return std::nullopt;
        path.push_back(named->second);
    }
    return path;
}

// "MISSISSIPPI": how many times each letter comes, in the order the letters
// first come; "3 2": the counts themselves.
std::vector<int> letterCounts(const QString &letters)
{
    std::vector<int> counts;
    // A first character that is a digit selects the counts form. Blank-separated numbers are read
    // with toInt, so a non-number reads as 0.
    if (!letters.isEmpty() && letters.at(0).isDigit()) {
        for (const QString &count : letters.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            counts.push_back(count.toInt());
        return counts;
    }
    QString seen;
    for (const QChar letter : letters) {
        const qsizetype at = seen.indexOf(letter);
        // A letter seen for the first time gets a new count of 1 at the end. A letter seen before
        // raises the count at its first place. "ANNA" gives {2, 2}, and "MISSISSIPPI" gives {1, 4,
        // 4, 2}. Letters are compared with their case.
        if (at < 0) {
            seen += letter;
            counts.push_back(1);
        } else {
            ++counts[std::size_t(at)];
        }
    }
    return counts;
}

// The digits of a count of any length grouped as a reader of the language
// writes them: "50,445,672,272,782,096,667,406,248,628".
QString readersDigits(const std::string &digits, std::uint8_t language)
{
    const QLocale::Language locales[] = {QLocale::Italian, QLocale::English, QLocale::French};
    const QString separator = QLocale(locales[language]).groupSeparator();
    QString grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Writes a separator before each digit whose remaining length is a multiple of 3. For
        // "1234567", i = 1 leaves 6 digits and i = 4 leaves 3, which gives "1,234,567" in English.
        // The digits stay a string, so counts longer than 64 bits still group.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += QLatin1Char(digits[i]);
    }
    return blanksAsSpaces(grouped);
}

// Where the guide's answers lead, as the markup names it: the combinatorics
// window's kind "0" to "5", "anagrams", or "none" for the outcomes that no
// window lists.
QString guideEnd(Guide::Outcome outcome)
{
    // An outcome with a combinatorics kind is written as that kind's number; only the other
    // outcomes reach the anagrams/none choice.
    if (const auto kind = Guide::kindOf(outcome))
        return QString::number(int(*kind));
    return outcome == Guide::Outcome::Anagrams ? QStringLiteral("anagrams") : QStringLiteral("none");
}

// A word of the anagrams window, read as the window reads it.
TypedWord anagramWord(const QString &word)
{
    // Converts to UTF-32 first, so each letter outside Latin-1 reaches ReadWord as one code point.
    return ReadWord(word.toStdU32String());
}

// "0 0 0 2 1 3": how many times each element comes, A first.
CountedSymbols anagramCounts(const QString &counts)
{
    std::vector<int> perElement;
    for (const QString &count : counts.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        perElement.push_back(count.toInt());
    // The list holds one count per element in element order; ReadCounts reports any fault in the
    // returned value.
    return ReadCounts(perElement);
}

// An arrangement of a word's symbols in its letters, with `open` places
// after it written as "_", a blank between places when `blanks`.
QString anagramText(const TypedWord &word, std::span<const std::uint8_t> symbols, int open = 0, bool blanks = false)
{
    QStringList places;
    for (const std::uint8_t symbol : symbols) {
        // Each symbol is an index into the word's own letters, so the arrangement comes out in the
        // letters the word was typed with.
        const char32_t letter = word.letters[symbol];
        places.append(QString::fromUcs4(&letter, 1));
    }
    for (int i = 0; i < open; ++i)
        places.append(QStringLiteral("_"));
    return places.join(blanks ? QStringLiteral(" ") : QString());
}

MultisetFault multisetFaultNamed(const QString &name)
{
    const std::pair<const char *, MultisetFault> faults[] = {
        {"none", MultisetFault::None},   {"digit", MultisetFault::Digit}, {"letter", MultisetFault::NotALetter},
        {"short", MultisetFault::TooShort}, {"long", MultisetFault::TooLong},
    };
    for (const auto &[text, fault] : faults) {
        if (name == QLatin1String(text))
            return fault;
    }
    // Any other name, "empty" and a missing attribute included, gives MultisetFault::Empty.
    return MultisetFault::Empty;
}

ArrangementFault arrangementFaultNamed(const QString &name)
{
    const std::pair<const char *, ArrangementFault> faults[] = {
        {"none", ArrangementFault::None},         {"unknown", ArrangementFault::UnknownSymbol},
        {"length", ArrangementFault::WrongLength}, {"often", ArrangementFault::TooOften},
    };
    for (const auto &[text, fault] : faults) {
        if (name == QLatin1String(text))
            return fault;
    }
    // Any other name, "empty" and a missing attribute included, gives ArrangementFault::Empty.
    return ArrangementFault::Empty;
}

} // namespace

// Data-driven checks of the help's marked examples against the program. Most slots take one row
// per marked element per file. The *_data functions compute both what the help shows and what the
// program gives, and the test functions compare them.
class TestHelpContent : public QObject
{
    Q_OBJECT

private slots:
    void groupingExamplesAreTheGeneratedLists_data();
    void groupingExamplesAreTheGeneratedLists();
    void everyKindHasAWorkedExample_data();
    void everyKindHasAWorkedExample();
    void calculatorExamplesShowTheirResult_data();
    void calculatorExamplesShowTheirResult();
    void binomialExamplesHoldTheCoefficients_data();
    void binomialExamplesHoldTheCoefficients();
    void pictureExamplesAreWhatScreenReadersRead_data();
    void pictureExamplesAreWhatScreenReadersRead();
    void zoomStepsAreTheProgramsSteps_data();
    void zoomStepsAreTheProgramsSteps();
    void copyExamplesAreTheGroupingsShown_data();
    void copyExamplesAreTheGroupingsShown();
    void exportExamplesAreTheFilesWritten_data();
    void exportExamplesAreTheFilesWritten();
    void rankExamplesStandWhereTheyAreSaidTo_data();
    void rankExamplesStandWhereTheyAreSaidTo();
    void explanationTablesCountTheGroupingsBefore_data();
    void explanationTablesCountTheGroupingsBefore();
    void orderExamplesAreAllTheOrders_data();
    void orderExamplesAreAllTheOrders();
    void pageExamplesShowTheirRange_data();
    void pageExamplesShowTheirRange();
    void typedExamplesBreakTheirRule_data();
    void typedExamplesBreakTheirRule();
    void quotedTextsAreTheProgramsTexts_data();
    void quotedTextsAreTheProgramsTexts();
    void everyMenuCaptionAndKindNameIsQuoted_data();
    void everyMenuCaptionAndKindNameIsQuoted();
    void pagesLinkToTheContentsAndBack_data();
    void pagesLinkToTheContentsAndBack();
    void theThreeFilesHaveTheSamePages();
    void markShapesAreTheListingsShapes_data();
    void markShapesAreTheListingsShapes();
    void everyFileShowsTheSixMarks_data();
    void everyFileShowsTheSixMarks();
    void anagramFormulasShowTheirCount_data();
    void anagramFormulasShowTheirCount();
    void anagramListsAreTheFirstArrangements_data();
    void anagramListsAreTheFirstArrangements();
    void anagramRanksStandWhereTheyAreSaidTo_data();
    void anagramRanksStandWhereTheyAreSaidTo();
    void anagramExplanationTablesCountTheWordsBefore_data();
    void anagramExplanationTablesCountTheWordsBefore();
    void anagramInputBreaksItsRule_data();
    void anagramInputBreaksItsRule();
    void everyFileWorksTheMississippiExample_data();
    void everyFileWorksTheMississippiExample();
    void guideExamplesLeadToTheirKindAndCount_data();
    void guideExamplesLeadToTheirKindAndCount();
    void guideProblemsAreTheProgramsProblems_data();
    void guideProblemsAreTheProgramsProblems();
    void everyFileListsTheGuidesProblems_data();
    void everyFileListsTheGuidesProblems();
    void practiceExamplesAreDiagnosedAsShown_data();
    void practiceExamplesAreDiagnosedAsShown();
    void treeExamplesCountAsTheTreeDoes_data();
    void treeExamplesCountAsTheTreeDoes();
    void viewExamplesAreTheViewsEntries_data();
    void viewExamplesAreTheViewsEntries();
    void everyFileShowsEachView_data();
    void everyFileShowsEachView();

private:
    // Fills the columns "text" and "language" with one row per shipped file, for the checks that
    // look at a whole file at once.
    void addFileRows();

    // A single environment that lasts for the whole test object; no slot here resets it between
    // rows.
    TestEnvironment m_environment;
};

void TestHelpContent::addFileRows()
{
    // "text" holds the whole file with HTML comments removed, as readHelpFile gives it.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("language");
    for (const HelpFile &file : HelpFiles)
        QTest::newRow(file.name) << readHelpFile(file.name) << int(file.language);
}

void TestHelpContent::groupingExamplesAreTheGeneratedLists_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("elements");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("list");
    for (const HelpFile &file : HelpFiles) {
        // Each row name carries the file, page and attributes, so a failing row points to the
        // example it came from.
        for (const auto &[page, example] : markedInFile(file.name, QStringLiteral("data-kind"))) {
            QTest::addRow("%s, %s: kind %s, n %s, k %s, %s", file.name, qPrintable(page), qPrintable(example["data-kind"]),
                          qPrintable(example["data-n"]), qPrintable(example["data-k"]),
                          qPrintable(example["data-elements"]))
                << example["data-kind"].toInt() << example["data-elements"] << example["data-n"].toInt()
                << example["data-k"].toInt() << example["data-count"].toInt() << example.shown();
        }
    }
}

void TestHelpContent::groupingExamplesAreTheGeneratedLists()
{
    QFETCH(int, kind);
    QFETCH(QString, elements);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(int, count);
    QFETCH(QString, list);
    // The stated count must equal the program's count for the kind, n and k.
    QCOMPARE(count, ArrangementCount(Kind(kind), n, k));
    // The shown list must equal the generated list word for word, in generation order.
    QCOMPARE(list, groupingsText(Kind(kind), elementSetNamed(elements), n, k));
    // The number of blank-separated groupings shown must also equal the count.
    QCOMPARE(list.split(QLatin1Char(' ')).size(), count);
}

void TestHelpContent::everyKindHasAWorkedExample_data()
{
    addFileRows();
}

void TestHelpContent::everyKindHasAWorkedExample()
{
    QFETCH(QString, text);
    QSet<int> kinds;
    for (const Marked &example : markedElements(text, QStringLiteral("data-kind")))
        kinds.insert(example["data-kind"].toInt());
    // QSet equality, so the check fails both when a kind from 0 to 5 has no example and when an
    // example names any other kind.
    QCOMPARE(kinds, QSet<int>({0, 1, 2, 3, 4, 5}));
}

void TestHelpContent::calculatorExamplesShowTheirResult_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("beep");
    QTest::addColumn<QString>("shown");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, example] : markedInFile(file.name, QStringLiteral("data-expression"))) {
            QTest::addRow("%s, %s: %s (%s)", file.name, qPrintable(page), qPrintable(example["data-expression"]),
                          qPrintable(example["data-angle"]))
                << example["data-expression"] << example["data-angle"] << example["data-result"]
                << example["data-beep"] << example.shown();
        }
    }
}

void TestHelpContent::calculatorExamplesShowTheirResult()
{
    QFETCH(QString, expression);
    QFETCH(QString, angle);
    QFETCH(QString, result);
    QFETCH(QString, beep);
    QFETCH(QString, shown);
    // The angle attribute must be exactly "degrees" or "radians"; a missing one fails here.
    QVERIFY2(angle == QLatin1String("degrees") || angle == QLatin1String("radians"), qPrintable(angle));
    CalcSession session;
    session.setDegrees(angle == QLatin1String("degrees"));
    // The expression goes to the session as Windows-1252 bytes. The result is turned back into a
    // QString and compared exactly, including any surrounding blanks.
    const CalcOutcome outcome = session.evaluate(Win1252::fromQString(expression));
    QCOMPARE(Win1252::toQString(outcome.resultText), result);
    // The beep is checked only when the example gives data-beep: "1" expects a beep, and any other
    // value expects none.
    if (!beep.isEmpty())
        QCOMPARE(outcome.beep, beep == QLatin1String("1"));
    // What the reader sees is what was checked.
    QVERIFY2(shown.contains(expression), qPrintable(shown));
    // Trimmed because the result text may carry blanks at its ends that the page doesn't show.
    QVERIFY2(shown.contains(result.trimmed()), qPrintable(shown));
}

void TestHelpContent::binomialExamplesHoldTheCoefficients_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, row] : markedInFile(file.name, QStringLiteral("data-row"))) {
            const int n = row["data-row"].toInt();
            QStringList coefficients;
            // Pascal's row n as digit strings; for n = 4 this is "1 4 6 4 1".
            for (const std::string &c : Binomial::pascalRow(n))
                coefficients.append(QString::fromStdString(c));
            // The row's label ("row 4") comes first.
            QTest::addRow("%s, %s: row %d", file.name, qPrintable(page), n)
                << row.shown().section(QLatin1Char(' '), 2) << coefficients.join(QLatin1Char(' '));
        }
        for (const auto &[page, expansion] : markedInFile(file.name, QStringLiteral("data-expansion"))) {
            const int n = expansion["data-expansion"].toInt();
            QTest::addRow("%s, %s: (a + b)^%d", file.name, qPrintable(page), n)
                << expansion.shown().remove(QLatin1Char(' ')) << expansionText(n);
        }
        for (const auto &[page, coefficient] : markedInFile(file.name, QStringLiteral("data-binomial-n"))) {
            const int n = coefficient["data-binomial-n"].toInt();
            const int k = coefficient["data-binomial-k"].toInt();
            QTest::addRow("%s, %s: C(%d, %d)", file.name, qPrintable(page), n, k)
                << coefficient.shown() << QString::fromStdString(Binomial::coefficient(n, k));
        }
    }
}

void TestHelpContent::binomialExamplesHoldTheCoefficients()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    // Rows, expansions and single coefficients all come to this same plain comparison of strings.
    QCOMPARE(shown, expected);
}

// `<pre data-picture-mode="coefficient" data-picture-n="5" data-picture-k="2">`:
// the binomial picture as a screen reader reads it. The help shows the lines
// as lines; the check reads them apart by blanks.
void TestHelpContent::pictureExamplesAreWhatScreenReadersRead_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, picture] : markedInFile(file.name, QStringLiteral("data-picture-mode"))) {
            // Any mode other than "coefficient" is taken as the formula picture.
            const Binomial::Mode mode = picture["data-picture-mode"] == u"coefficient" ? Binomial::Mode::Coefficient
                                                                                      : Binomial::Mode::Formula;
            const int n = picture["data-picture-n"].toInt();
            const int k = picture["data-picture-k"].toInt();
            // The plan is made with an empty string argument and a width of 600, and the lambda
            // measures each text as its byte count, so the result depends on no font.
            const Binomial::DrawingPlan plan =
                Binomial::planDrawing({mode, n, k, "", 600}, [](std::string_view text) { return int(text.size()); });
            QTest::addRow("%s, %s: %s n %d k %d", file.name, qPrintable(page),
                          qPrintable(picture["data-picture-mode"]), n, k)
                << picture.shown().simplified()
                << QString::fromStdString(Binomial::pictureText(plan)).replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
    }
}

void TestHelpContent::pictureExamplesAreWhatScreenReadersRead()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

// `<span data-zoom-steps="percent">50, 67, ...</span>`: every step of the
// zoom, in order, and no other.
void TestHelpContent::zoomStepsAreTheProgramsSteps_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    QStringList steps;
    // Zoom::Steps in its own order, so a step out of order, missing or extra in the help fails the
    // comparison.
    for (int step : Zoom::Steps)
        steps << QString::number(step);
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, list] : markedInFile(file.name, QStringLiteral("data-zoom-steps"))) {
            QTest::addRow("%s, %s", file.name, qPrintable(page))
                << list.shown().simplified() << steps.join(QStringLiteral(", "));
        }
    }
}

void TestHelpContent::zoomStepsAreTheProgramsSteps()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

// `<pre data-copy-kind="4" data-copy-n="4" data-copy-k="2"
// data-copy-elements="letters">`: the groupings of a listing that fits one
// page, in its order (the rows and tabs as blanks).
void TestHelpContent::copyExamplesAreTheGroupingsShown_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, example] : markedInFile(file.name, QStringLiteral("data-copy-kind"))) {
            const int kind = example["data-copy-kind"].toInt();
            const int n = example["data-copy-n"].toInt();
            const int k = example["data-copy-k"].toInt();
            QTest::addRow("%s, %s: kind %d, n %d, k %d", file.name, qPrintable(page), kind, n, k)
                << example.shown().simplified()
                << groupingsText(Kind(kind), elementSetNamed(example["data-copy-elements"]), n, k);
        }
    }
}

void TestHelpContent::copyExamplesAreTheGroupingsShown()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

// `<pre data-export-kind="4" data-export-n="4" data-export-k="2"
// data-export-elements="letters" data-export-form="csv">`: the whole file
// that the export writes (its lines as blanks).
void TestHelpContent::exportExamplesAreTheFilesWritten_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, example] : markedInFile(file.name, QStringLiteral("data-export-kind"))) {
            const ExportSetup setup {Kind(example["data-export-kind"].toInt()),
                                     elementSetNamed(example["data-export-elements"]), example["data-export-n"].toInt(),
                                     example["data-export-k"].toInt(),
                                     example["data-export-form"] == u"csv" ? ExportForm::Csv : ExportForm::Text};
            // Builds the exporter for the example's kind, elements, n, k and form; any form other
            // than "csv" gives text.
            ListExport list(setup);
            // The buffer is larger than totalBytes, so a single writeChunk call is expected to
            // take the whole file. Only the `used` bytes are decoded.
            std::vector<char> buffer(std::size_t(list.totalBytes()) + 1024);
            const std::size_t used = list.writeChunk(buffer);
            QTest::addRow("%s, %s: kind %d, n %d, k %d, %s", file.name, qPrintable(page), int(setup.kind), setup.n,
                          setup.k, qPrintable(example["data-export-form"]))
                << example.shown().simplified() << QString::fromLatin1(buffer.data(), qsizetype(used)).simplified();
        }
    }
}

void TestHelpContent::exportExamplesAreTheFilesWritten()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

void TestHelpContent::rankExamplesStandWhereTheyAreSaidTo_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("grouping");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("language");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, example] : markedInFile(file.name, QStringLiteral("data-rank-grouping"))) {
            QTest::addRow("%s, %s: %s", file.name, qPrintable(page), qPrintable(example["data-rank-grouping"]))
                << example["data-rank-kind"].toInt() << example["data-rank-n"].toInt()
                << example["data-rank-k"].toInt() << example["data-rank-grouping"]
                << example["data-rank-position"].toLongLong() << blanksAsSpaces(example.shown().simplified())
                << int(file.language);
        }
    }
}

// "BDF is number 15 of 20": the grouping ranks at the position and the
// position unranks to it, and the text shows both and the count.
void TestHelpContent::rankExamplesStandWhereTheyAreSaidTo()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, grouping);
    QFETCH(qint64, position);
    QFETCH(QString, shown);
    QFETCH(int, language);
    // The grouping must rank to the stated position and the position must unrank to the same
    // grouping, so the check runs both ways.
    const GroupingRanker ranker(Kind(kind), n, k);
    QCOMPARE(qint64(ranker.rank(groupingValues(grouping))), position);
    QCOMPARE(ranker.unrank(position), groupingValues(grouping));
    // The grouping, the position and the count, each as the file's language writes numbers.
    for (const QString &part : {grouping, readersNumber(position, std::uint8_t(language)),
                                readersNumber(ranker.count(), std::uint8_t(language))}) {
        // A whole word or number, not the beginning or end of a longer one.
        const QRegularExpression word(QStringLiteral("(?<![\\w.,])%1(?![\\w]|[.,]\\d)")
                                          .arg(QRegularExpression::escape(part)));
        // The lookarounds reject a match inside a longer word or number: "15" matches in "number
        // 15 of 20" and "15." at a sentence's end, but not in "150" or "1,150".
        QVERIFY2(shown.contains(word), qPrintable(shown + QLatin1String(" lacks ") + part));
    }
}

void TestHelpContent::explanationTablesCountTheGroupingsBefore_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("expected");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, table] : markedInFile(file.name, QStringLiteral("data-explain-grouping"))) {
            const GroupingRanker ranker(Kind(table["data-explain-kind"].toInt()), table["data-explain-n"].toInt(),
                                        table["data-explain-k"].toInt());
            QStringList expected;
            // Each branch of each step gives one expected row: the beginning with open places as
            // "_", then how many groupings come before, in the language's grouping.
            for (const PlaceStep<GroupingValues> &step : ranker.explain(groupingValues(table["data-explain-grouping"])).steps) {
                for (const PlaceBranch<GroupingValues> &branch : step.branches)
                    expected.append(lettersOf(branch.beginning, true) + QLatin1Char(' ')
                                    + readersNumber(branch.before, file.language));
            }
            QTest::addRow("%s, %s: %s", file.name, qPrintable(page), qPrintable(table["data-explain-grouping"]))
                << tableRows(table.inner) << expected;
        }
    }
}

// A row for each beginning of the groupings that come before: "A _ _ 10".
void TestHelpContent::explanationTablesCountTheGroupingsBefore()
{
    QFETCH(QStringList, shown);
    QFETCH(QStringList, expected);
    QCOMPARE(shown, expected);
}

void TestHelpContent::orderExamplesAreAllTheOrders_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("expectedCount");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, example] : markedInFile(file.name, QStringLiteral("data-orders"))) {
            const GroupingValues combination = groupingValues(example["data-orders"]);
            QStringList orders;
            // Orderings is called with the combination and 1000; each ordering is written in
            // letters, in the order it returns them.
            for (const GroupingValues &order : Orderings(combination, 1000))
                orders.append(lettersOf(order));
            QTest::addRow("%s, %s: %s", file.name, qPrintable(page), qPrintable(example["data-orders"]))
                << example.shown().simplified() << orders.join(QLatin1Char(' '))
                << example["data-orders-count"].toLongLong() << qint64(OrderingCount(combination));
        }
    }
}

// The arrangements a combination stands for, every one of them.
void TestHelpContent::orderExamplesAreAllTheOrders()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QFETCH(qint64, count);
    QCOMPARE(shown, expected);
    // QTEST compares `count` with the row's "expectedCount" column.
    QTEST(count, "expectedCount");
    // The number of orders shown must also equal the count.
    QCOMPARE(qint64(shown.split(QLatin1Char(' ')).size()), count);
}

void TestHelpContent::pageExamplesShowTheirRange_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("numbers");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, example] : markedInFile(file.name, QStringLiteral("data-pages-page"))) {
            // The listing is split into pages of the stated size; the third argument is passed as
            // 1.
            const ListingPages pages(example["data-pages-count"].toLongLong(), example["data-pages-size"].toInt(), 1);
            const std::int64_t pageNumber = example["data-pages-page"].toLongLong();
            QTest::addRow("%s, %s: page %lld", file.name, qPrintable(page), qlonglong(pageNumber))
                << blanksAsSpaces(example.shown().simplified())
                << QStringList {readersNumber(pages.firstOf(pageNumber), file.language),
                                readersNumber(pages.lastOf(pageNumber), file.language),
                                readersNumber(pages.count(), file.language)};
        }
    }
}

// "entries 10,077,679–10,077,696 of 10,077,696": the first and last entry of
// the page and the count, in this order.
void TestHelpContent::pageExamplesShowTheirRange()
{
    QFETCH(QString, shown);
    QFETCH(QStringList, numbers);
    qsizetype from = 0;
    for (const QString &number : numbers) {
        // Each search starts after the end of the number found before it, so the three must appear
        // in this order without overlap. In "10,077,679–10,077,696 of 10,077,696" the last entry
        // and the count have the same value, and the order holds only because the text writes it
        // twice.
        from = shown.indexOf(number, from);
        QVERIFY2(from >= 0, qPrintable(shown + QLatin1String(" lacks ") + number));
        from += number.size();
    }
}

void TestHelpContent::typedExamplesBreakTheirRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("elements");
    QTest::addColumn<QString>("fault");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, example] : markedInFile(file.name, QStringLiteral("data-typed-fault"))) {
            QTest::addRow("%s, %s: %s", file.name, qPrintable(page), qPrintable(example.shown()))
                << example.shown() << example["data-typed-kind"].toInt() << example["data-typed-n"].toInt()
                << example["data-typed-k"].toInt() << example["data-typed-elements"] << example["data-typed-fault"];
        }
    }
}

// What the help says Go to refuses, it refuses for the reason given.
void TestHelpContent::typedExamplesBreakTheirRule()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, elements);
    QFETCH(QString, fault);
    const GenerationSetup setup {Kind(kind), elementSetNamed(elements), n, k};
    // Parses the text exactly as shown, under the example's kind, elements, n and k, with an empty
    // third argument.
    const ParsedGrouping parsed = ParseGrouping(typed.toStdU32String(), setup, {});
    // Compared as int so a failing row prints the two fault numbers.
    QCOMPARE(int(parsed.fault), int(faultNamed(fault)));
}

void TestHelpContent::quotedTextsAreTheProgramsTexts_data()
{
    QTest::addColumn<QString>("quoted");
    QTest::addColumn<QString>("program");
    // The program's built-in tables, read by row and then by the file's language.
    const TextTables tables = TextTables::builtIn();
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, quote] : markedInFile(file.name, QStringLiteral("data-text-row"))) {
            const int row = quote["data-text-row"].toInt();
            QTest::addRow("%s, %s: text row %d", file.name, qPrintable(page), row)
                << quote.shown() << tableText(tables.text.at(row).at(file.language).view());
        }
        for (const auto &[page, quote] : markedInFile(file.name, QStringLiteral("data-menu-row"))) {
            const int row = quote["data-menu-row"].toInt();
            QTest::addRow("%s, %s: menu row %d", file.name, qPrintable(page), row)
                << quote.shown() << menuText(tables.menu.at(row).at(file.language).view());
        }
    }
}

void TestHelpContent::quotedTextsAreTheProgramsTexts()
{
    QFETCH(QString, quoted);
    QFETCH(QString, program);
    QCOMPARE(quoted, program);
}

void TestHelpContent::everyMenuCaptionAndKindNameIsQuoted_data()
{
    addFileRows();
}

// Every command of the menus, the kinds with their formulas, the element
// sets, the binomial modes and the calculator's words have their place in
// the help, in the words the program shows.
void TestHelpContent::everyMenuCaptionAndKindNameIsQuoted()
{
    QFETCH(QString, text);
    QSet<int> menuRows;
    for (const Marked &quote : markedElements(text, QStringLiteral("data-menu-row")))
        menuRows.insert(quote["data-menu-row"].toInt());
    QSet<int> textRows;
    for (const Marked &quote : markedElements(text, QStringLiteral("data-text-row")))
        textRows.insert(quote["data-text-row"].toInt());
    // Every menu row from 0 to 20 must be quoted somewhere in the file.
    for (int row = 0; row <= 20; ++row)
        QVERIFY2(menuRows.contains(row), qPrintable(QStringLiteral("menu row %1").arg(row)));
    // Only these text rows are required; a file may quote other rows too.
    for (int row : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 36, 37, 39, 45, 46, 47})
        QVERIFY2(textRows.contains(row), qPrintable(QStringLiteral("text row %1").arg(row)));
}

void TestHelpContent::pagesLinkToTheContentsAndBack_data()
{
    addFileRows();
}

void TestHelpContent::pagesLinkToTheContentsAndBack()
{
    QFETCH(QString, text);
    const HelpDocument document = HelpDocument::parse(text);
    const HelpPage *contents = document.page(QStringLiteral("contents"));
    // Without a contents page no link can be checked, so the test stops here.
    QVERIFY(contents);
    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]*)\""));
    for (const HelpPage &page : document.pages()) {
        QVERIFY2(!page.title.isEmpty(), qPrintable(page.id));
        // Compared by address: the contents page is the element of pages() that page() returned,
        // and it is excused from linking to itself.
        if (&page != contents) {
            QVERIFY2(page.html.contains(QLatin1String("href=\"#contents\"")), qPrintable(page.id));
            QVERIFY2(contents->html.contains(QStringLiteral("href=\"#%1\"").arg(page.id)), qPrintable(page.id));
        }
        // Every in-page link "#id" on every page must name a page of the same file; links of any
        // other form are not checked.
        for (auto it = link.globalMatch(page.html); it.hasNext();) {
            const QString target = it.next().captured(1);
            QVERIFY2(document.page(target), qPrintable(page.id + QLatin1String(" -> ") + target));
        }
    }
}

void TestHelpContent::theThreeFilesHaveTheSamePages()
{
    const auto outline = [](const char *name) {
        QStringList pages;
        const HelpDocument document = HelpDocument::parse(readHelpFile(name));
        // A page's outline entry is its id and its context number; comparing the lists needs the
        // same pages in the same order in all three files.
        for (const HelpPage &page : document.pages())
            pages.append(QStringLiteral("%1 %2").arg(page.id).arg(page.context));
        return pages;
    };
    const QStringList english = outline("Orvantis analysis.hlp");
    // The English file must have more than 6 pages, so three files alike but nearly empty cannot
    // pass.
    QVERIFY(english.size() > 6);
    QCOMPARE(outline("Calcolo orvantis.hlp"), english);
    QCOMPARE(outline("Calcul orvantis.hlp"), english);
}

// `<tr data-mark-letter="F" data-mark-shape="square">`: the shape that the
// option of shapes gives the colour of an element, and the row shows it.
void TestHelpContent::markShapesAreTheListingsShapes_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("row");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, mark] : markedInFile(file.name, QStringLiteral("data-mark-letter"))) {
            QTest::addRow("%s, %s: %s", file.name, qPrintable(page), qPrintable(mark["data-mark-letter"]))
                << mark["data-mark-letter"] << mark["data-mark-shape"] << mark.shown();
        }
    }
}

void TestHelpContent::markShapesAreTheListingsShapes()
{
    QFETCH(QString, letter);
    QFETCH(QString, shape);
    QFETCH(QString, row);
    const std::pair<const char *, MarkShape> shapes[] = {
        {"circle", MarkShape::Circle}, {"triangle-up", MarkShape::TriangleUp},
        {"triangle-down", MarkShape::TriangleDown}, {"plus", MarkShape::Plus},
        {"diamond", MarkShape::Diamond}, {"square", MarkShape::Square},
    };
    const auto named = std::find_if(std::begin(shapes), std::end(shapes),
                                    [&shape](const auto &entry) { return shape == QLatin1String(entry.first); });
    // An unknown shape name fails before the lookup below would use the end iterator.
    QVERIFY2(named != std::end(shapes), qPrintable(shape));
    QCOMPARE(letter.size(), 1);
    // The letter's colour must get the named shape under the option of shapes.
    QCOMPARE(ShapeOf(letter.at(0).toLatin1()), named->second);
    const char32_t character = ShapeCharacter(named->second);
    // The row must show the shape's own character.
    QVERIFY2(row.contains(QString::fromUcs4(&character, 1)), qPrintable(row));
}

void TestHelpContent::everyFileShowsTheSixMarks_data()
{
    addFileRows();
}

void TestHelpContent::everyFileShowsTheSixMarks()
{
    QFETCH(QString, text);
    QStringList letters;
    for (const Marked &mark : markedElements(text, QStringLiteral("data-mark-letter")))
        letters.append(mark["data-mark-letter"]);
    // The marked letters are read in document order, so each file must show A to F once each and
    // in this order.
    QCOMPARE(letters, (QStringList {"A", "B", "C", "D", "E", "F"}));
}

// `<p data-guide-answers="some unordered once different" data-guide-kind="4"
// data-guide-n="6" data-guide-k="2" data-guide-count="15">`: the guide's
// answers lead to the kind, which counts the case; the text shows the count
// the language's way. `data-guide-letters` gives the anagrams' word or
// counts, and `data-guide-listed="0 6 3"` the kind, n and class that "Show
// me" lists in the combinatorics window.
void TestHelpContent::guideExamplesLeadToTheirKindAndCount_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("language");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, example] : markedInFile(file.name, QStringLiteral("data-guide-answers"))) {
            // The row name shows the anagrams' letters when given, otherwise n and k.
            const QString numbers = example.has("data-guide-letters")
                                        ? example["data-guide-letters"]
                                        : QStringLiteral("n %1, k %2").arg(example["data-guide-n"], example["data-guide-k"]);
            QTest::addRow("%s, %s: %s, %s", file.name, qPrintable(page), qPrintable(example["data-guide-answers"]),
                          qPrintable(numbers))
                << example["data-guide-answers"] << example["data-guide-kind"] << example["data-guide-n"].toInt()
                << example["data-guide-k"].toInt() << example["data-guide-letters"] << example["data-guide-count"]
                << example["data-guide-listed"] << blanksAsSpaces(example.shown().simplified()) << int(file.language);
        }
    }
}

void TestHelpContent::guideExamplesLeadToTheirKindAndCount()
{
    QFETCH(QString, answers);
    QFETCH(QString, end);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, letters);
    QFETCH(QString, count);
    QFETCH(QString, listed);
    QFETCH(QString, shown);
    QFETCH(int, language);
    const auto path = guideAnswers(answers);
    // The answers must all be known names and form a path the guide accepts.
    QVERIFY2(path && Guide::isValidPath(*path), qPrintable(answers));
    const Guide::Next next = Guide::after(*path);
    // The path must end the questions; a path that leads to a further question fails here.
    QVERIFY2(std::holds_alternative<Guide::Outcome>(next), qPrintable(answers + QLatin1String(" asks more")));
    const Guide::Outcome outcome = std::get<Guide::Outcome>(next);
    QCOMPARE(guideEnd(outcome), end);

    // Starts from the outcome's fixed count, if it has one. Outcomes with a kind are counted for n
    // and k, and anagrams from the letter counts.
    std::optional<std::string> counted = Guide::fixedCount(outcome);
    if (const auto kindCase = Guide::kindCaseOf(outcome, n, k))
        counted = Guide::exactCount(*kindCase);
    else if (outcome == Guide::Outcome::Anagrams)
        counted = Guide::exactAnagramCount(letterCounts(letters));
    // An outcome with no count gives an empty string, so its example must leave out
    // data-guide-count.
    QCOMPARE(QString::fromStdString(counted.value_or(std::string())), count);
    if (!count.isEmpty()) {
        const QString written = readersDigits(count.toStdString(), std::uint8_t(language));
        // A whole number, not the beginning or end of a longer one.
        const QRegularExpression number(QStringLiteral("(?<![\\d.,])%1(?![\\d]|[.,]\\d)")
                                            .arg(QRegularExpression::escape(written)));
        QVERIFY2(shown.contains(number), qPrintable(shown + QLatin1String(" lacks ") + written));
    }
    if (!listed.isEmpty()) {
        // Only outcomes with a kind can have an offer to list, so a listed attribute on any other
        // outcome fails.
        const auto kindCase = Guide::kindCaseOf(outcome, n, k);
        QVERIFY(kindCase);
        const Guide::KindCase offered = Guide::listingOffer(*kindCase).listed;
        // The offer is compared as "kind n k", the form of data-guide-listed.
        QCOMPARE(QStringLiteral("%1 %2 %3").arg(int(offered.kind)).arg(offered.n).arg(offered.k), listed);
    }
}

// `<tr data-guide-problem="9" ...>`: the row of the table of worked problems
// gives the answers, the numbers and the count of the program's problem in
// that place of the guide's list.
void TestHelpContent::guideProblemsAreTheProgramsProblems_data()
{
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("count");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, row] : markedInFile(file.name, QStringLiteral("data-guide-problem"))) {
            QTest::addRow("%s, %s: problem %s", file.name, qPrintable(page), qPrintable(row["data-guide-problem"]))
                << row["data-guide-problem"].toInt() << row["data-guide-answers"] << row["data-guide-n"].toInt()
                << row["data-guide-k"].toInt() << row["data-guide-letters"] << row["data-guide-count"];
        }
    }
}

void TestHelpContent::guideProblemsAreTheProgramsProblems()
{
    QFETCH(int, problem);
    QFETCH(QString, answers);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, letters);
    QFETCH(QString, count);
    const auto &problems = Guide::workedProblems();
    // Problem numbers start at 1, so number p is element p - 1 of the program's list.
    QVERIFY(problem >= 1 && problem <= int(problems.size()));
    const Guide::Problem &program = problems.at(std::size_t(problem - 1));
    // Both sides are optional, so a row with an unknown answer name gives nullopt and fails
    // against the program's answers.
    QCOMPARE(guideAnswers(answers), std::optional(program.answers));
    QCOMPARE(QString::fromUtf8(program.count.data(), qsizetype(program.count.size())), count);
    // Problems with letter multiplicities are compared by their counts; the others by n and k.
    if (program.multiplicities.empty()) {
        QCOMPARE(n, program.n);
        QCOMPARE(k, program.k);
    } else {
        QCOMPARE(letterCounts(letters), program.multiplicities);
    }
}

void TestHelpContent::everyFileListsTheGuidesProblems_data()
{
    addFileRows();
}

void TestHelpContent::everyFileListsTheGuidesProblems()
{
    QFETCH(QString, text);
    QList<int> listed;
    for (const Marked &row : markedElements(text, QStringLiteral("data-guide-problem")))
        listed.append(row["data-guide-problem"].toInt());
    QList<int> all;
    for (int problem = 1; problem <= int(Guide::workedProblems().size()); ++problem)
        all.append(problem);
    // The rows must number the problems from 1 up to the list's size, each once and in document
    // order.
    QCOMPARE(listed, all);
}

// `<p data-anagram-formula="MISSISSIPPI">`, or `data-anagram-formula="counts"`
// with `data-anagram-counts="0 0 0 2 1 3"`: the text holds the window's
// formula line, "P = 11! / (1! · 4! · 4! · 2!) = 34,650", the count grouped
// the language's way, and the word.
void TestHelpContent::anagramFormulasShowTheirCount_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("word");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, example] : markedInFile(file.name, QStringLiteral("data-anagram-formula"))) {
            const QString input = example["data-anagram-formula"];
            MultisetFormula formula;
            QString word;
            // The value "counts" selects the counts form; any other value is the word itself.
            if (input == u"counts") {
                const CountedSymbols counted = anagramCounts(example["data-anagram-counts"]);
                // A fault in the counts stops the row building here.
                QVERIFY2(counted.ok(), qPrintable(example["data-anagram-counts"]));
                formula = FormulaOf(counted.multiset, counted.formulaOrder());
            } else {
                const TypedWord typed = anagramWord(input);
                QVERIFY2(typed.ok(), qPrintable(input));
                formula = FormulaOf(typed.multiset, typed.formulaOrder());
                // Only a typed word is required in the text, in capitals; in the counts form
                // `word` stays empty, and every text contains an empty string.
                word = input.toUpper();
            }
            QTest::addRow("%s, %s: %s %s", file.name, qPrintable(page), qPrintable(input),
                          qPrintable(example["data-anagram-counts"]))
                << blanksAsSpaces(example.shown().simplified())
                << QStringLiteral("P = %1 = %2")
                       .arg(QString::fromStdString(FactorialsText(formula)), readersNumber(formula.count, file.language))
                << word;
        }
    }
}

void TestHelpContent::anagramFormulasShowTheirCount()
{
    QFETCH(QString, shown);
    QFETCH(QString, formula);
    QFETCH(QString, word);
    QVERIFY2(shown.contains(formula), qPrintable(shown + QLatin1String(" lacks ") + formula));
    QVERIFY2(shown.contains(word), qPrintable(shown + QLatin1String(" lacks ") + word));
}

// `<span data-anagram-list="AABB">AABB ABAB ABBA ...</span>`: the first
// arrangements of the word's letters, as many as shown, in the listing's
// order.
void TestHelpContent::anagramListsAreTheFirstArrangements_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, example] : markedInFile(file.name, QStringLiteral("data-anagram-list"))) {
            const TypedWord word = anagramWord(example["data-anagram-list"]);
            const QString shown = example.shown().simplified();
            // The generator is limited to as many arrangements as the example shows, so the
            // example must list the first ones in order.
            MultisetGenerator generator(word.multiset, int(shown.split(QLatin1Char(' ')).size()));
            QStringList arrangements;
            while (const MultisetArrangement *arrangement = generator.next())
                arrangements.append(anagramText(word, arrangement->view()));
            QTest::addRow("%s, %s: %s", file.name, qPrintable(page), qPrintable(example["data-anagram-list"]))
                << shown << arrangements.join(QLatin1Char(' '));
        }
    }
}

void TestHelpContent::anagramListsAreTheFirstArrangements()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

// `<span data-anagram-rank="MISSISSIPPI" data-anagram-position="13737">`:
// the word stands at that position among the arrangements of its letters,
// and the text shows the word, the position and the count.
void TestHelpContent::anagramRanksStandWhereTheyAreSaidTo_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("language");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, example] : markedInFile(file.name, QStringLiteral("data-anagram-rank"))) {
            QTest::addRow("%s, %s: %s", file.name, qPrintable(page), qPrintable(example["data-anagram-rank"]))
                << example["data-anagram-rank"] << example["data-anagram-position"].toLongLong()
                << blanksAsSpaces(example.shown().simplified()) << int(file.language);
        }
    }
}

void TestHelpContent::anagramRanksStandWhereTheyAreSaidTo()
{
    QFETCH(QString, word);
    QFETCH(qint64, position);
    QFETCH(QString, shown);
    QFETCH(int, language);
    const TypedWord typed = anagramWord(word);
    QVERIFY(typed.ok());
    const MultisetRanker ranker(typed.multiset);
    // The word must rank to the stated position and the position must unrank to the same word.
    QCOMPARE(qint64(ranker.rank(typed.word)), position);
    QCOMPARE(ranker.unrank(position), typed.word);
    for (const QString &part : {word, readersNumber(position, std::uint8_t(language)),
                                readersNumber(ranker.count(), std::uint8_t(language))}) {
        // The same whole-word rule as for the grouping ranks: no match inside a longer word or
        // number.
        const QRegularExpression whole(QStringLiteral("(?<![\\w.,])%1(?![\\w]|[.,]\\d)")
                                           .arg(QRegularExpression::escape(part)));
        QVERIFY2(shown.contains(whole), qPrintable(shown + QLatin1String(" lacks ") + part));
    }
}

// `<table data-anagram-explain="MISSISSIPPI">` with rows
// `<td>I _ _ _ _ _ _ _ _ _ _</td><td>12,600</td>`: a row for each beginning
// of the words before it, with how many begin so.
void TestHelpContent::anagramExplanationTablesCountTheWordsBefore_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("expected");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, table] : markedInFile(file.name, QStringLiteral("data-anagram-explain"))) {
            const TypedWord word = anagramWord(table["data-anagram-explain"]);
            const MultisetRanker ranker(word.multiset);
            QStringList expected;
            for (const PlaceStep<MultisetArrangement> &step : ranker.explain(word.word).steps) {
                for (const PlaceBranch<MultisetArrangement> &branch : step.branches) {
                    // The places left open after the beginning. For MISSISSIPPI (11 letters) a
                    // beginning "I" leaves 10 places, shown as "I" and ten "_".
                    const int open = ranker.length() - branch.beginning.length;
                    expected.append(anagramText(word, branch.beginning.view(), open, true) + QLatin1Char(' ')
                                    + readersNumber(branch.before, file.language));
                }
            }
            QTest::addRow("%s, %s: %s", file.name, qPrintable(page), qPrintable(table["data-anagram-explain"]))
                << tableRows(table.inner) << expected;
        }
    }
}

void TestHelpContent::anagramExplanationTablesCountTheWordsBefore()
{
    QFETCH(QStringList, shown);
    QFETCH(QStringList, expected);
    QCOMPARE(shown, expected);
}

// What the help says the window refuses, it refuses for the reason given:
// `<code data-anagram-fault="digit">MISS1SSIPPI</code>` a typed word,
// `<td data-anagram-fault="long" data-anagram-counts="6 0 4 0 0 3">` counts
// (`none`, `empty`, `digit`, `letter`, `short`, `long`), and
// `<code data-anagram-goto="MISSISSIPPI" data-anagram-goto-fault="often">`
// what Go to reads among the word's arrangements (`none`, `empty`,
// `unknown`, `length`, `often`).
void TestHelpContent::anagramInputBreaksItsRule_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("expected");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, example] : markedInFile(file.name, QStringLiteral("data-anagram-fault"))) {
            // An element with data-anagram-counts is checked as counts; otherwise its shown text
            // is read as a typed word.
            const MultisetFault fault = example.has("data-anagram-counts")
                                            ? anagramCounts(example["data-anagram-counts"]).fault
                                            : anagramWord(example.shown()).fault;
            QTest::addRow("%s, %s: %s", file.name, qPrintable(page), qPrintable(example.shown()))
                << int(fault) << int(multisetFaultNamed(example["data-anagram-fault"]));
        }
        for (const auto &[page, example] : markedInFile(file.name, QStringLiteral("data-anagram-goto"))) {
            const TypedWord word = anagramWord(example["data-anagram-goto"]);
            // Keys for the word's symbols, passed to ParseArrangement with the word's multiset.
            const std::vector<SymbolKeys> keys = WordKeys(word);
            // The shown text is parsed as typed into Go to, among the arrangements of the
            // attribute's word.
            const ParsedArrangement parsed = ParseArrangement(example.shown().toStdU32String(), word.multiset, keys);
            QTest::addRow("%s, %s: Go to %s", file.name, qPrintable(page), qPrintable(example.shown()))
                << int(parsed.fault) << int(arrangementFaultNamed(example["data-anagram-goto-fault"]));
        }
    }
}

void TestHelpContent::anagramInputBreaksItsRule()
{
    QFETCH(int, fault);
    // QTEST compares `fault` with the row's "expected" column.
    QTEST(fault, "expected");
}

void TestHelpContent::everyFileWorksTheMississippiExample_data()
{
    addFileRows();
}

// The anagrams page of each language counts, lists and explains
// MISSISSIPPI, with checked examples.
void TestHelpContent::everyFileWorksTheMississippiExample()
{
    QFETCH(QString, text);
    // Each key must have at least one example whose value is exactly "MISSISSIPPI"; the key is the
    // failure message.
    for (const char *key : {"data-anagram-formula", "data-anagram-list", "data-anagram-rank", "data-anagram-explain"}) {
        const QList<Marked> examples = markedElements(text, QString::fromLatin1(key));
        QVERIFY2(std::any_of(examples.begin(), examples.end(),
                             [key](const Marked &example) { return example[key] == u"MISSISSIPPI"; }),
                 key);
    }
}

void TestHelpContent::treeExamplesCountAsTheTreeDoes_data()
{
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("language");
    for (const HelpFile &file : HelpFiles) {
        for (const auto &[page, example] : markedInFile(file.name, QStringLiteral("data-tree-kind"))) {
            // Every tree example uses letters and the C locale, whatever the file's language.
            const auto source = std::make_shared<GroupingSource>(Kind(example["data-tree-kind"].toInt()),
                                                                 example["data-tree-n"].toInt(),
                                                                 example["data-tree-k"].toInt(), ElementSet::Letters,
                                                                 QLocale::c());
            CountingTree tree(source);
            QStringList expected;
            QStringList said;
            if (example.has("data-tree-running")) {
                // The running count of each level.
                const std::vector<TreeLevel> levels = tree.levels();
                // Level 0 is skipped; each later level's running count is compared with the stated
                // list, in order.
                for (std::size_t level = 1; level < levels.size(); ++level)
                    expected.append(QString::number(levels[level].running));
                said = example["data-tree-running"].split(QLatin1Char(' '));
            } else if (example.has("data-tree-node")) {
                // A closed node's count: the groupings that begin with it.
                const GroupingValues node = groupingValues(example["data-tree-node"]);
                // The page is put on the last position alone, and the node found for the grouping
                // must be closed; its leaves are the groupings that begin with it.
                tree.setPage(source->count(), source->count());
                const int shown = tree.find(SymbolsOf(node));
                QVERIFY(shown >= 0);
                QCOMPARE(tree.nodes()[std::size_t(shown)].state, TreeNode::State::Closed);
                expected.append(QString::number(tree.nodes()[std::size_t(shown)].leaves));
                said.append(example["data-tree-count"]);
            } else {
                // The counts of the rows above a leaf, with the page on it alone,
                // and its position.
                const std::int64_t position = GroupingRanker(Kind(example["data-tree-kind"].toInt()),
                                                             example["data-tree-n"].toInt(),
                                                             example["data-tree-k"].toInt())
                                                  .rank(groupingValues(example["data-tree-leaf"]));
                tree.setPage(position, position);
                // The row of the leaf at `position`, found through nodeOf.
                const double leafRow = tree.nodes()[std::size_t(tree.nodeOf(position))].row;
                std::vector<const TreeNode *> above;
                for (const TreeNode &node : tree.nodes()) {
                    // Every node that is not open and stands above the leaf's row, taken from top
                    // to bottom.
                    if (node.state != TreeNode::State::Open && node.row < leafRow)
                        above.push_back(&node);
                }
                std::sort(above.begin(), above.end(), [](auto *a, auto *b) { return a->row < b->row; });
                for (const TreeNode *node : above)
                    expected.append(QString::number(node->leaves));
                // The leaf's own position comes last, after the counts of the rows above it.
                expected.append(QString::number(position));
                said = example["data-tree-above"].split(QLatin1Char(' '));
                said.append(example["data-tree-position"]);
            }
            QTest::addRow("%s, %s: %s", file.name, qPrintable(page), qPrintable(example.shown().simplified()))
                << expected << said << blanksAsSpaces(example.shown().simplified()) << int(file.language);
        }
    }
}

// "6 → 30 → 120", "C … 1,679,616", "36 + 6 + 6 = 48 ... number 49": the
// numbers are the tree's, and the text shows each the reader's way.
void TestHelpContent::treeExamplesCountAsTheTreeDoes()
{
    QFETCH(QStringList, expected);
    QFETCH(QStringList, said);
    QFETCH(QString, shown);
    QFETCH(int, language);
    // The stated numbers must equal the tree's, in order.
    QCOMPARE(said, expected);
    for (const QString &number : said) {
        // Each number must then appear in the text as a whole word, grouped the file's way.
        const QString written = readersNumber(number.toLongLong(), std::uint8_t(language));
        const QRegularExpression word(QStringLiteral("(?<![\\w.,])%1(?![\\w]|[.,]\\d)")
                                          .arg(QRegularExpression::escape(written)));
        QVERIFY2(shown.contains(word), qPrintable(shown + QLatin1String(" lacks ") + written));
    }
}

namespace {

// The headings of the practice's feedback, in the words of the table that
// names them, Italian, English and French.
const std::map<QString, std::array<const char *, 3>> PracticeHeadings {
    {"order", {"Errore d'ordine", "Error of order", "Erreur d'ordre"}},
    {"repetition", {"Errore di ripetizione", "Error of repetition", "Erreur de répétition"}},
    {"order-and-repetition",
     {"Errori d'ordine e di ripetizione", "Errors of order and repetition", "Erreurs d'ordre et de répétition"}},
    {"alike", {"Oggetti uguali presi come diversi", "Alike objects taken as different",
               "Objets identiques pris pour distincts"}},
    {"swapped", {"n e k scambiati", "n and k swapped", "n et k inversés"}},
    {"incomplete", {"Formula incompleta", "Formula incomplete", "Formule incomplète"}},
    {"off-by-one", {"Uno in più o in meno", "One too many or too few", "Un de trop ou de moins"}},
    {"no-model", {"Nessun modello di conteggio", "No counting model", "Aucun modèle de dénombrement"}},
    {"wrong-arithmetic",
     {"Formula giusta, calcolo sbagliato", "Right formula, wrong arithmetic", "Bonne formule, calcul faux"}},
    {"not-recognised", {"Non riconosciuto", "Not recognised", "Non reconnu"}},
};

} // namespace

// `<tr data-practice-model="4" data-practice-n="10" data-practice-k="3"
// data-practice-answer="720" data-practice-verdict="order"
// data-practice-count="120">`, or `data-practice-word="BANANA"` for the
// anagrams of a word: the practice's verdict on the answer (the errors'
// keys apart by "+", "right", "wrong-arithmetic", "not-recognised", or
// "refused" for an answer that is no count), the exercise's count. The row
// shows the answer, the count the language's way and the heading of the
// verdict in the file's language.
void TestHelpContent::practiceExamplesAreDiagnosedAsShown_data()
{
    // Rows name either a model with n and k, or a word for anagram exercises.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("language");
    for (const HelpFile &file : HelpFiles) {
        int examples = 0;
        for (const auto &[page, row] : markedInFile(file.name, QStringLiteral("data-practice-answer"))) {
            QTest::addRow("%s, %s: %s", file.name, qPrintable(page), qPrintable(row["data-practice-answer"]))
                << row["data-practice-model"].toInt() << row["data-practice-n"].toInt()
                << row["data-practice-k"].toInt() << row["data-practice-word"] << row["data-practice-answer"]
                << row["data-practice-verdict"] << row["data-practice-count"]
                << blanksAsSpaces(row.shown().simplified()) << int(file.language);
            ++examples;
        }
        // qFatal ends the whole run, not one row, when a file has fewer than 5 practice examples.
        if (examples < 5)
            qFatal("%s has %d practice examples", file.name, examples);
    }
}

void TestHelpContent::practiceExamplesAreDiagnosedAsShown()
{
    QFETCH(int, model);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, word);
    QFETCH(QString, answer);
    QFETCH(QString, verdict);
    QFETCH(QString, count);
    QFETCH(QString, shown);
    QFETCH(int, language);
    // An empty word selects the model exercise; any word makes an anagram exercise.
    const auto exercise = word.isEmpty() ? Practice::makeExercise(Practice::Model(model), n, k)
                                         : Practice::makeWordExercise(word.toStdString());
    QVERIFY(exercise);
    // The exercise's count is compared as an exact digit string.
    QCOMPARE(QString::fromStdString(exercise->count.get_str()), count);
    // The count must appear grouped the file's way, and the answer just as typed.
    QVERIFY2(shown.contains(readersDigits(count.toStdString(), std::uint8_t(language))), qPrintable(shown));
    QVERIFY2(shown.contains(answer), qPrintable(shown));

    const Practice::Answer read = Practice::readAnswer(answer.toStdU32String());
    // An answer that readAnswer refuses keeps the verdict "refused" without any diagnosis.
    QString diagnosed = QStringLiteral("refused");
    if (read.ok()) {
        const Practice::Diagnosis diagnosis = Practice::diagnose(*exercise, read);
        switch (diagnosis.verdict) {
        case Practice::Verdict::Right: diagnosed = QStringLiteral("right"); break;
        case Practice::Verdict::WrongArithmetic: diagnosed = QStringLiteral("wrong-arithmetic"); break;
        case Practice::Verdict::NotRecognised: diagnosed = QStringLiteral("not-recognised"); break;
        case Practice::Verdict::WrongModel: {
            QStringList keys;
            for (const Practice::ErrorId error : diagnosis.errors)
                keys << QString::fromUtf8(Practice::errorKey(error).data(), qsizetype(Practice::errorKey(error).size()));
            // The error keys follow the diagnosis order, so the attribute must list them in that
            // order, joined by "+".
            diagnosed = keys.join(QLatin1Char('+'));
            break;
        }
        }
    }
    QCOMPARE(diagnosed, verdict);
    for (const QString &key : verdict.split(QLatin1Char('+'))) {
        // Only verdict keys that have a heading are checked; "right" and "refused" have none and
        // pass here.
        if (const auto heading = PracticeHeadings.find(key); heading != PracticeHeadings.end())
            QVERIFY2(shown.contains(QString::fromUtf8(heading->second[std::size_t(language)])), qPrintable(shown));
    }
}

QTEST_MAIN(TestHelpContent)
// The entries of a view from `first` on, `count` of them, in the view's own
// characters, apart by blanks.
QString viewEntries(const ListingSource &view, std::int64_t first, std::int64_t count)
{
    QStringList entries;
    // The positions first to first + count - 1 in turn.
    for (std::int64_t position = first; position < first + count; ++position) {
        QString text;
        const SymbolString entry = view.entry(position);
        for (const std::uint8_t symbol : entry.view())
            text += QString::fromUcs4(&view.alphabet().characters.at(symbol), 1);
        entries.append(text);
    }
    return entries.join(QLatin1Char(' '));
}

// The example of each view as its markup says it:
//   data-view-block="ABCF" data-view-kind="0" data-view-n="6": the block of
//     that set among the arrangements grouped by their elements;
//   data-view-code="AAC" data-view-n="3": the grouping beside its code;
//   data-view-labelled="ANNA": the block of the word's labelled letters;
//   data-view-split-n="4" data-view-split-k="2": the combinations split by
//     the last element, the two parts apart by " | ".
QString viewExample(const Marked &example)
{
    // Every view is built with English numbers, whatever the file's language.
    const QLocale numbers(QLocale::English);
    if (example.has("data-view-block")) {
        const QString set = example["data-view-block"];
        // The view's k is the length of the set in the attribute.
        const OrderForgottenSource view(Kind(example["data-view-kind"].toInt()), example["data-view-n"].toInt(),
                                        int(set.size()), ElementSet::Letters, numbers);
        // The block that holds the set's position, listed from its first entry for its whole size.
        const EntryBlock block = view.blockOf(view.readEntry(set.toStdU32String()).position);
        return viewEntries(view, block.first, block.size);
    }
    if (example.has("data-view-code")) {
        const QString grouping = example["data-view-code"];
        // The view's k is the grouping's length; only the one entry at the grouping's position is
        // listed.
        const StarsAndBarsSource view(example["data-view-n"].toInt(), int(grouping.size()), ElementSet::Letters, numbers);
        return viewEntries(view, view.readEntry(grouping.toStdU32String()).position, 1);
    }
    if (example.has("data-view-labelled")) {
        const std::u32string word = example["data-view-labelled"].toStdU32String();
        // The view is set up from the word itself, read as the anagrams window reads it.
        const LabelledSource view(SetupOf(ReadWord(word)), numbers);
        const EntryBlock block = view.blockOf(view.readEntry(word).position);
        return viewEntries(view, block.first, block.size);
    }
    const PascalSplitSource view(example["data-view-split-n"].toInt(), example["data-view-split-k"].toInt(),
                                 ElementSet::Letters, numbers);
    // Lists positions 1 to holdingLast, then the leavingLastOut positions that follow, with " | "
    // between the two parts.
    return viewEntries(view, 1, view.holdingLast()) + QStringLiteral(" | ")
           + viewEntries(view, view.holdingLast() + 1, view.leavingLastOut());
}

// The key that marks each kind of view example; the split is found by its n attribute.
const QStringList ViewKeys {QStringLiteral("data-view-block"), QStringLiteral("data-view-code"),
                            QStringLiteral("data-view-labelled"), QStringLiteral("data-view-split-n")};

void TestHelpContent::viewExamplesAreTheViewsEntries_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    for (const HelpFile &file : HelpFiles) {
        for (const QString &key : ViewKeys) {
            for (const auto &[page, example] : markedInFile(file.name, key)) {
                // The row name carries the attribute's value, so the failing example can be found.
                QTest::addRow("%s, %s: %s", file.name, qPrintable(page), qPrintable(example.attributes.value(key)))
                    << example.shown().simplified() << viewExample(example);
            }
        }
    }
}

void TestHelpContent::viewExamplesAreTheViewsEntries()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

void TestHelpContent::everyFileShowsEachView_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    for (const HelpFile &file : HelpFiles) {
        // One row for each file and each view key.
        for (const QString &key : ViewKeys)
            QTest::addRow("%s: %s", file.name, qPrintable(key)) << QString::fromUtf8(file.name) << key;
    }
}

// A block's entries, a code, a labelled word's block and a split in each.
void TestHelpContent::everyFileShowsEachView()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    // At least one example of the view must be found in the file.
    QVERIFY(!markedInFile(file.toUtf8().constData(), key).isEmpty());
}

#include "tst_help_content.moc"
