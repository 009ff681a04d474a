/*
 * Tests the fixed 203-byte settings record: byte 0 holds the tool-tip flag, byte 1 the language,
 * byte 2 the path length, and bytes 3 to 202 the path. The tests also cover how planSave turns a
 * record read from disk and the session's choices into a record to write. The record helpers build
 * fields directly so that any byte layout can be fed in. The save tests compare the plan's record
 * field by field, and its bytes where the tail of an earlier path matters.
 */
#include "support/testenvironment.h"

#include "shell/settingsrecord.h"

#include <QTest>

#include <algorithm>
#include <string>

// These declarations let QTest data columns and QFETCH carry the record, session and problem types
// by value.
Q_DECLARE_METATYPE(SettingsRecord)
Q_DECLARE_METATYPE(SessionSettings)
Q_DECLARE_METATYPE(PathProblem)

class TestSettingsRecord : public QObject
{
    Q_OBJECT

private slots:
    void fieldsLieAtTheirOffsets();
    void readsBackWhatItWrites();
    void anyHintsValueButZeroMeansOn_data();
    void anyHintsValueButZeroMeansOn();
    void pathLengthAbove200IsTakenAs200();
    void pathIsConvertedFromWindows1252();
    void startUpRecordHasAnEmptyPath();

    void saveRules_data();
    void saveRules();
    void pathThatCannotBeStoredKeepsTheEarlierLanguage_data();
    void pathThatCannotBeStoredKeepsTheEarlierLanguage();
    void shorterPathLeavesTheTailOfTheEarlierOne();

private:
    TestEnvironment m_environment;
};

namespace {

// Builds a record field by field, bypassing fromBytes. The path must fit the 200-byte array, and
// its length is cut to a byte.
SettingsRecord record(std::uint8_t hints, std::uint8_t language, const QByteArray &path = {})
{
    SettingsRecord result;
    result.hints = hints;
    result.language = language;
    result.pathLength = std::uint8_t(path.size());
    std::copy(path.begin(), path.end(), result.path.begin());
    return result;
}

SessionSettings session(bool keepLanguage, bool showHints, std::uint8_t language, const QString &path = {})
{
    return {keepLanguage, showHints, language, path};
}

// Only the first pathLength bytes count, so the stored path compares without the bytes that follow
// it.
QByteArray storedPath(const SettingsRecord &record)
{
    const std::string_view path = record.pathBytes();
    return QByteArray(path.data(), qsizetype(path.size()));
}

} // namespace

void TestSettingsRecord::fieldsLieAtTheirOffsets()
{
    // A 6-byte path puts its last byte at offset 8, so offset 9 onward must stay zero.
    const SettingsRecord::Bytes bytes = record(0, Language::Loaded, "/x.lng").toBytes();
    QCOMPARE(bytes.size(), std::size_t(203));
    QCOMPARE(bytes[0], char(0));
    // The Loaded language is written as the byte 3.
    QCOMPARE(bytes[1], char(3));
    QCOMPARE(bytes[2], char(6));
    QCOMPARE(QByteArray(bytes.data() + 3, 6), QByteArray("/x.lng"));
    QVERIFY(std::all_of(bytes.begin() + 9, bytes.end(), [](char c) { return c == 0; }));
}

void TestSettingsRecord::readsBackWhatItWrites()
{
    SettingsRecord::Bytes bytes;
    // The value i * 7 + 1 wraps modulo 256 and makes each byte differ from its neighbours. Byte 2
    // becomes 15 while all 200 path bytes are set, so the round trip must keep bytes beyond the
    // path length as well.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + 1);
    QCOMPARE(SettingsRecord::fromBytes(bytes).toBytes(), bytes);
}

void TestSettingsRecord::anyHintsValueButZeroMeansOn_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("on");
    // The stored byte is read as a flag rather than a value, so 2 and 255 both show hints.
    QTest::newRow("0 is off") << 0 << false;
    QTest::newRow("1 is on") << 1 << true;
    QTest::newRow("2 is on") << 2 << true;
    QTest::newRow("255 is on") << 255 << true;
}

void TestSettingsRecord::anyHintsValueButZeroMeansOn()
{
    QFETCH(int, stored);
    QFETCH(bool, on);
    QCOMPARE(record(std::uint8_t(stored), Language::English).showsHints(), on);
}

void TestSettingsRecord::pathLengthAbove200IsTakenAs200()
{
    SettingsRecord::Bytes bytes {};
    // 250 claims more path than the 200 bytes that follow offset 3. The view must stop at 200
    // instead of running past the record.
    bytes[2] = char(250);
    std::fill(bytes.begin() + 3, bytes.end(), 'p');
    QCOMPARE(SettingsRecord::fromBytes(bytes).pathBytes().size(), std::size_t(200));
}

void TestSettingsRecord::pathIsConvertedFromWindows1252()
{
    // The byte \xF1 in the stored path comes back as ñ in the text.
    QCOMPARE(record(1, Language::Loaded, "C:\\lingue\\orvespa\xF1ol.lng").pathText(),
             QStringLiteral(u"C:\\lingue\\orvespañol.lng"));
}

void TestSettingsRecord::startUpRecordHasAnEmptyPath()
{
    const SettingsRecord start = SettingsRecord::startUp(true, Language::Spanish);
    QCOMPARE(start.hints, std::uint8_t(1));
    QCOMPARE(start.language, Language::Spanish);
    QCOMPARE(start.pathLength, std::uint8_t(0));
    QVERIFY(std::all_of(start.path.begin(), start.path.end(), [](char c) { return c == 0; }));
}

void TestSettingsRecord::saveRules_data()
{
    QTest::addColumn<SettingsRecord>("read");
    QTest::addColumn<SessionSettings>("now");
    QTest::addColumn<bool>("writes");
    QTest::addColumn<int>("hints");
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("path");

    const SettingsRecord firstRun = SettingsRecord::startUp(true, Language::English);
    const SettingsRecord spanishFirstRun = SettingsRecord::startUp(true, Language::Spanish);
    const SettingsRecord loaded = record(1, Language::Loaded, "/lng/orvdeutsch.lng");

    QTest::newRow("first run, nothing changed: nothing written")
        << firstRun << session(false, true, Language::English) << false << 0 << 0 << QByteArray();
    QTest::newRow("Spanish locale without its file, tool-tips off")
        << spanishFirstRun << session(false, false, Language::English) << true << 0 << 4 << QByteArray();
    QTest::newRow("Italian with the check mark")
        << spanishFirstRun << session(true, true, Language::Italian) << true << 1 << 0 << QByteArray();
    QTest::newRow("Italian with the check mark over a kept file")
        << loaded << session(true, true, Language::Italian) << true << 1 << 0 << QByteArray();
    QTest::newRow("loaded language with the check mark")
        << firstRun << session(true, true, Language::Loaded, QStringLiteral(u"/home/ana/orvespañol.lng"))
        << true << 1 << 3 << QByteArray("/home/ana/orvespa\xF1ol.lng");
    QTest::newRow("tool-tips off and on again: nothing written")
        << firstRun << session(false, true, Language::French) << false << 0 << 0 << QByteArray();
    // Without the check mark the session's language, another than the
    // stored one, must not reach the record.
    QTest::newRow("tool-tips turned on again after a stored off, French session")
        << record(0, Language::English) << session(false, true, Language::French) << true << 1 << 1 << QByteArray();
    QTest::newRow("stored 2 and tool-tips on: nothing written")
        << record(2, Language::English) << session(false, true, Language::English) << false << 0 << 0 << QByteArray();
    QTest::newRow("stored 2, tool-tips turned off, Italian session")
        << record(2, Language::English) << session(false, false, Language::Italian) << true << 0 << 1 << QByteArray();
    QTest::newRow("stored French, English session, tool-tips off")
        << record(1, Language::French) << session(false, false, Language::English) << true << 0 << 2 << QByteArray();
    QTest::newRow("without the check mark the kept language stays")
        << loaded << session(false, false, Language::French) << true << 0 << 3 << QByteArray("/lng/orvdeutsch.lng");
    QTest::newRow("check mark with nothing else changed still writes")
        << firstRun << session(true, true, Language::English) << true << 1 << 1 << QByteArray();
    QTest::newRow("path of exactly 200 bytes is kept")
        << firstRun << session(true, true, Language::Loaded, QString(196, QLatin1Char('p')) + QStringLiteral(".lng"))
        << true << 1 << 3 << QByteArray(196, 'p') + ".lng";
}

void TestSettingsRecord::saveRules()
{
    QFETCH(SettingsRecord, read);
    QFETCH(SessionSettings, now);
    QFETCH(bool, writes);
    QFETCH(int, hints);
    QFETCH(int, language);
    QFETCH(QByteArray, path);

    const SavePlan plan = planSave(read, now);
    // Every row here has a storable path, so planSave must report no problem.
    QCOMPARE(plan.problem, PathProblem::None);
    QCOMPARE(plan.record.has_value(), writes);
    if (!writes)
        return;
    QCOMPARE(int(plan.record->hints), hints);
    QCOMPARE(int(plan.record->language), language);
    QCOMPARE(storedPath(*plan.record), path);
}

void TestSettingsRecord::pathThatCannotBeStoredKeepsTheEarlierLanguage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<PathProblem>("problem");
    // CJK characters have no Windows-1252 byte, so the path cannot be written.
    QTest::newRow("characters outside Windows-1252") << QStringLiteral(u"/home/ana/\u65E5\u672C.lng")
                                                    << PathProblem::NotWindows1252;
    QTest::newRow("201 bytes") << QString(197, QLatin1Char('p')) + QStringLiteral(".lng") << PathProblem::TooLong;
    QTest::newRow("250 bytes") << QString(246, QLatin1Char('p')) + QStringLiteral(".lng") << PathProblem::TooLong;
}

void TestSettingsRecord::pathThatCannotBeStoredKeepsTheEarlierLanguage()
{
    QFETCH(QString, path);
    QFETCH(PathProblem, problem);
    // French was kept last time; now a loaded language is to be kept: a
    // record that took it would show 3 and the new path.
    const SettingsRecord read = record(1, Language::French);
    const SavePlan plan = planSave(read, session(true, false, Language::Loaded, path));
    QCOMPARE(plan.problem, problem);
    QVERIFY(plan.record.has_value());
    QCOMPARE(plan.record->hints, std::uint8_t(0));
    QCOMPARE(plan.record->language, Language::French);
    QCOMPARE(storedPath(*plan.record), QByteArray());
}

void TestSettingsRecord::shorterPathLeavesTheTailOfTheEarlierOne()
{
    const SettingsRecord read = record(1, Language::Loaded, "/a/long/folder/orvdeutsch.lng");
    // The new record starts from the bytes that were read. Only the first pathLength bytes and the
    // length byte are overwritten.
    const SavePlan plan = planSave(read, session(true, true, Language::Loaded, QStringLiteral("/b.lng")));
    const SettingsRecord::Bytes bytes = plan.record->toBytes();
    QCOMPARE(int(bytes[2]), 6);
    // 29 bytes is the old path's length. After "/b.lng" come the old bytes from offset 6 on.
    QCOMPARE(QByteArray(bytes.data() + 3, 29), QByteArray("/b.lngg/folder/orvdeutsch.lng"));
}

QTEST_APPLESS_MAIN(TestSettingsRecord)
#include "tst_settingsrecord.moc"
