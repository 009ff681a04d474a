// The whole list as the bytes of a file, against an enumeration of its own:
// every sequence of k of the n symbols, in the order of an odometer, kept
// when it belongs to the kind.

#include "combinatorics/listexport.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

std::string symbolsOf(ElementSet elements)
{
    return elements == ElementSet::Numbers ? "123456" : "ABCDEF";
}

bool belongsToKind(Kind kind, const std::vector<int> &values)
{
    for (std::size_t i = 1; i < values.size(); ++i) {
        switch (kind) {
        case Kind::SimpleCombinations:
            if (values[i] <= values[i - 1])
                return false;
            break;
        case Kind::CombinationsWithRepetition:
            if (values[i] < values[i - 1])
                return false;
            break;
        case Kind::SimpleArrangements:
        case Kind::Permutations:
            for (std::size_t j = 0; j < i; ++j) {
                if (values[j] == values[i])
                    return false;
            }
            break;
        case Kind::ArrangementsWithRepetition:
        case Kind::PermutationsWithRepetition:
            break;
        }
    }
    return true;
}

// Every grouping, leftmost symbol first, in the listing's order.
std::vector<std::string> enumerate(Kind kind, ElementSet elements, int n, int k)
{
    const std::string symbols = symbolsOf(elements);
    std::vector<std::string> groupings;
    std::vector<int> values(std::size_t(k), 0);
    while (true) {
        if (belongsToKind(kind, values)) {
            std::string grouping;
            for (const int value : values)
                grouping += symbols[std::size_t(value)];
            groupings.push_back(grouping);
        }
        int place = k - 1;
        while (place >= 0 && values[std::size_t(place)] == n - 1)
            values[std::size_t(place--)] = 0;
        if (place < 0)
            return groupings;
        ++values[std::size_t(place)];
    }
}

QByteArray fileOf(const std::vector<std::string> &groupings, ExportForm form)
{
    QByteArray file;
    if (form == ExportForm::Csv)
        file += "position,grouping\n";
    qint64 position = 0;
    for (const std::string &grouping : groupings) {
        if (form == ExportForm::Csv)
            file += QByteArray::number(++position) + ',';
        file += QByteArray::fromStdString(grouping) + '\n';
    }
    return file;
}

// The whole file, produced `chunk` bytes at a time.
QByteArray exported(const ExportSetup &setup, std::size_t chunk)
{
    ListExport list(setup);
    QByteArray file;
    std::vector<char> buffer(chunk);
    while (const std::size_t used = list.writeChunk(buffer))
        file.append(buffer.data(), qsizetype(used));
    return file;
}

bool ownClass(Kind kind)
{
    return kind != Kind::Permutations && kind != Kind::PermutationsWithRepetition;
}

const char *kindName(Kind kind)
{
    static const char *const names[] = {"simple arrangements",    "arrangements with repetition",
                                        "permutations",           "permutations with repetition",
                                        "simple combinations",    "combinations with repetition"};
    return names[int(kind)];
}

// Base 6 of position - 1, nine places, A for 0: the arrangement with
// repetition of six letters in class 9 at that position.
QByteArray baseSix(qint64 position)
{
    QByteArray letters(9, 'A');
    qint64 rest = position - 1;
    for (int i = 8; i >= 0; --i, rest /= 6)
        letters[i] = char('A' + rest % 6);
    return letters;
}

constexpr qint64 LargestCount = 10'077'696;

// How many digits the numbers 1 to `last` take together.
qint64 digitsUpTo(qint64 last)
{
    qint64 digits = 0;
    for (qint64 number = 1; number <= last; ++number) {
        for (qint64 rest = number; rest > 0; rest /= 10)
            ++digits;
    }
    return digits;
}

} // namespace

class TestListExport : public QObject
{
    Q_OBJECT

private slots:
    void smallListsAreTheEnumeration_data();
    void smallListsAreTheEnumeration();
    void chunksOfAnySizeGiveTheSameFile_data();
    void chunksOfAnySizeGiveTheSameFile();
    void progressCountsTheLinesWritten();
    void theLargestListAsText();
    void theLargestListAsCsv();
};

// Every n and class of the six kinds whose list is up to 50,000 lines, in
// the three element sets and both forms.
void TestListExport::smallListsAreTheEnumeration_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("elements");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("form");
    const char *const setNames[] = {"letters", "numbers", "colours"};
    for (int kindIndex = 0; kindIndex < KindCount; ++kindIndex) {
        const Kind kind = Kind(kindIndex);
        for (int n = MinElements; n <= MaxElements; ++n) {
            const ClassLimit limit = UpdateClassLimit(kind, n, 1);
            const int lastClass = ownClass(kind) ? limit.maximum : 1;
            for (int k = 1; k <= lastClass; ++k) {
                const int classSize = ownClass(kind) ? k : n;
                if (ArrangementCount(kind, n, classSize) > 50'000)
                    continue;
                for (int elements = 0; elements < 3; ++elements) {
                    for (const ExportForm form : {ExportForm::Text, ExportForm::Csv}) {
                        QTest::addRow("%s, n %d, k %d, %s, %s", kindName(kind), n, classSize, setNames[elements],
                                      form == ExportForm::Csv ? "csv" : "text")
                            << kindIndex << elements << n << classSize << int(form);
                    }
                }
            }
        }
    }
}

void TestListExport::smallListsAreTheEnumeration()
{
    QFETCH(int, kind);
    QFETCH(int, elements);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(int, form);
    const std::vector<std::string> groupings = enumerate(Kind(kind), ElementSet(elements), n, k);
    const QByteArray expected = fileOf(groupings, ExportForm(form));

    const ExportSetup setup {Kind(kind), ElementSet(elements), n, k, ExportForm(form)};
    const ListExport list(setup);
    QCOMPARE(list.count(), qint64(groupings.size()));
    QCOMPARE(list.totalBytes(), qint64(expected.size()));
    QCOMPARE(ListExport::fileSize(setup), qint64(expected.size()));
    QCOMPARE(exported(setup, 1 << 16), expected);
}

// A chunk ends with a whole line; the lines are the same whichever size the
// chunks have, across the header and the positions that gain a digit.
void TestListExport::chunksOfAnySizeGiveTheSameFile_data()
{
    QTest::addColumn<int>("chunk");
    QTest::newRow("the smallest buffer") << int(ListExport::MinimumBuffer);
    QTest::newRow("a buffer of 65 bytes") << 65;
    QTest::newRow("a buffer of 1000 bytes") << 1000;
    QTest::newRow("a buffer larger than the file") << (1 << 20);
}

void TestListExport::chunksOfAnySizeGiveTheSameFile()
{
    QFETCH(int, chunk);
    // 1,296 lines: positions of one to four digits.
    const ExportSetup setup {Kind::ArrangementsWithRepetition, ElementSet::Numbers, 6, 4, ExportForm::Csv};
    const QByteArray expected = fileOf(enumerate(setup.kind, setup.elements, setup.n, setup.k), setup.form);
    QCOMPARE(exported(setup, std::size_t(chunk)), expected);
}

void TestListExport::progressCountsTheLinesWritten()
{
    const ExportSetup setup {Kind::SimpleCombinations, ElementSet::Letters, 6, 3, ExportForm::Csv};
    ListExport list(setup);
    QCOMPARE(list.count(), 20);
    QVERIFY(!list.finished());
    std::vector<char> buffer(64);
    // A chunk takes lines while the room of the longest line, 32 bytes, is
    // left: after the header's 18 bytes, three lines of 6.
    const std::size_t first = list.writeChunk(buffer);
    QCOMPARE(QByteArray(buffer.data(), qsizetype(first)), QByteArray("position,grouping\n1,ABC\n2,ABD\n3,ABE\n"));
    QCOMPARE(list.entriesWritten(), 3);
    QCOMPARE(list.bytesWritten(), qint64(first));
    while (list.writeChunk(buffer) > 0) {
    }
    QVERIFY(list.finished());
    QCOMPARE(list.entriesWritten(), 20);
    QCOMPARE(list.bytesWritten(), list.totalBytes());
    QCOMPARE(list.writeChunk(buffer), std::size_t(0));
}

// 10,077,696 lines of nine letters and a line end. The lines checked: the
// first and last, those around each carry of the leftmost places, and a
// spread of others.
void TestListExport::theLargestListAsText()
{
    const ExportSetup setup {Kind::ArrangementsWithRepetition, ElementSet::Letters, 6, 9, ExportForm::Text};
    const QByteArray file = exported(setup, 1 << 20);
    QCOMPARE(file.size(), 100'776'960);
    QCOMPARE(file.count('\n'), LargestCount);
    QVERIFY(file.endsWith("FFFFFFFFF\n"));
    const qint64 samples[] = {1, 2, 6, 7, 36, 37, 1'679'616, 1'679'617, 5'038'848, 8'398'080, LargestCount - 1,
                              LargestCount};
    for (const qint64 position : samples)
        QCOMPARE(file.mid((position - 1) * 10, 10), baseSix(position) + '\n');
    for (qint64 position = 1; position <= LargestCount; position += 99'991)
        QCOMPARE(file.mid((position - 1) * 10, 10), baseSix(position) + '\n');
}

void TestListExport::theLargestListAsCsv()
{
    const ExportSetup setup {Kind::ArrangementsWithRepetition, ElementSet::Numbers, 6, 9, ExportForm::Csv};
    const QByteArray file = exported(setup, 1 << 20);
    // The header, the digits of 1 to 10,077,696, a comma and ten bytes a line.
    QCOMPARE(qint64(file.size()), 18 + digitsUpTo(LargestCount) + LargestCount * 11);
    QCOMPARE(file.count('\n'), LargestCount + 1);
    for (const qint64 position : {qint64(1), qint64(9), qint64(10), qint64(9'999'999), qint64(10'000'000),
                                  LargestCount}) {
        QByteArray grouping = baseSix(position);
        for (char &symbol : grouping)
            symbol = char(symbol - 'A' + '1');
        const QByteArray line = QByteArray::number(position) + ',' + grouping + '\n';
        const qint64 offset = 18 + digitsUpTo(position - 1) + (position - 1) * 11;
        QCOMPARE(file.mid(offset, line.size()), line);
    }
}

QTEST_APPLESS_MAIN(TestListExport)
#include "tst_listexport.moc"
