#include "support/framefixture.h"
#include "support/modalanswerer.h"
#include "support/testenvironment.h"

#include "binomial/binomialwindow.h"
#include "combinatorics/combinatoricswindow.h"
#include "common/imagelist.h"
#include "shell/languageloader.h"
#include "shell/settings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>

#include <memory>

// Texts from a language file and file names are shown as written, never
// read as HTML: an image tag naming /dev/zero would otherwise be read
// until memory runs out, a heading tag would draw a huge title.

namespace {

const QString ImageTag = QStringLiteral("<img src=/dev/zero>");
const QString RedHeading = QStringLiteral("<h1><font color=red>X</font></h1>");

// Window text row r of the hostile file.
QString hostileRow(int row)
{
    return row % 2 == 0 ? ImageTag : RedHeading;
}

// The shipped German file with every text replaced by one of the two tags,
// after the three-character prefix (and, for window texts, the blank that
// the program drops).
QByteArray hostileLanguageFile()
{
    QFile shipped(QStringLiteral(ORV_RUNTIME_DIR "/orvdeutsch.lng"));
    if (!shipped.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = shipped.readAll().split('\n');
    for (int line = 0; line < 157; ++line) {
        const bool windowText = line >= 109;
        if (line == 81 || line == 82 || line == 108)
            continue; // not read, the check line, not read
        const QString text = hostileRow(windowText ? line - 109 : line);
        lines[line] = lines[line].left(3) + (windowText ? " " : "") + text.toLatin1() + '\r';
    }
    return lines.join('\n');
}

struct LabelState
{
    QString name;
    Qt::TextFormat format;
    QString text;
};

QList<LabelState> labelsOf(const QWidget *window)
{
    QList<LabelState> labels;
    for (const QLabel *label : window->findChildren<QLabel *>())
        labels.append({label->objectName(), label->textFormat(), label->text()});
    return labels;
}

// The text as a QLabel with its format shows it.
QString shown(const LabelState &label)
{
    if (label.format == Qt::PlainText || (label.format == Qt::AutoText && !Qt::mightBeRichText(label.text)))
        return label.text;
    QTextDocument document;
    document.setHtml(label.text);
    return document.toPlainText();
}

// The text of a tool-tip as Qt's tool-tip label shows it: what looks like
// HTML is read as HTML there.
QString shownToolTip(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
}

} // namespace

class TestPlainText : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void titleShowsTheLanguageFileLiterally();
    void everyLabelShowsTheLanguageFileLiterally();
    void toolTipsShowTheLanguageFileLiterally();
    void noticeShowsARejectedFileNameLiterally();
    void messageBoxShowsAFileNameLiterally();
    void helpFileNameStaysInTheWorkingFolder();

private:
    // Starts the frame in the hostile file's language, kept by the settings;
    // with its title playing, or once it has become the frame.
    std::unique_ptr<MainFrame> startInHostileLanguage(bool titleOnly = false);
    void checkLabels(const QList<LabelState> &labels, const QMap<QString, QString> &expected, const char *window);

    std::unique_ptr<TestEnvironment> m_environment;
    FrameFixture m_fixture;
};

void TestPlainText::init()
{
    // The frame names the application after the file's title, and the
    // temporary folders are named after the application.
    QCoreApplication::setApplicationName(QStringLiteral("tst_plaintext"));
    m_environment = std::make_unique<TestEnvironment>();
    QVERIFY(m_environment->makePortable()); // the settings file lies in the working directory
    runState() = RunState {};
    textTables() = TextTables::builtIn();
    languageFileState() = LanguageFileState {};
}

void TestPlainText::cleanup()
{
    m_environment.reset();
}

std::unique_ptr<MainFrame> TestPlainText::startInHostileLanguage(bool titleOnly)
{
    const QByteArray name = "hostile.lng";
    QFile file(QString::fromLatin1(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(hostileLanguageFile()) <= 0)
        return nullptr;
    file.close();
    // Tool-tips on, the loaded language, its path.
    QFile settings(settingsFileName());
    QByteArray record = QByteArray("\x01\x03", 2) + char(name.size()) + name;
    if (!settings.open(QIODevice::WriteOnly) || settings.write(record + QByteArray(203 - record.size(), '\0')) != 203)
        return nullptr;
    settings.close();
    auto frame = titleOnly ? m_fixture.createTitle() : m_fixture.createFrame();
    if (!frame || runState().language != Language::Loaded)
        return nullptr;
    return frame;
}

void TestPlainText::checkLabels(const QList<LabelState> &labels, const QMap<QString, QString> &expected,
                                const char *window)
{
    QStringList found;
    for (const LabelState &label : labels) {
        const QByteArray where = QByteArray(window) + ' ' + label.name.toLatin1();
        QVERIFY2(label.format == Qt::PlainText, where.constData());
        if (expected.contains(label.name)) {
            QVERIFY2(shown(label) == expected[label.name], (where + ": " + shown(label).toUtf8()).constData());
            found << label.name;
        }
    }
    found.sort();
    QCOMPARE(found, expected.keys());
}

void TestPlainText::titleShowsTheLanguageFileLiterally()
{
    auto title = startInHostileLanguage(true);
    QVERIFY(title);
    // Title lines 1 and 2.
    checkLabels(labelsOf(title.get()), {{u"Label1"_qs, hostileRow(1)}, {u"Label4"_qs, hostileRow(2)}}, "title");
}

void TestPlainText::everyLabelShowsTheLanguageFileLiterally()
{
    auto frame = startInHostileLanguage();
    QVERIFY(frame);

    frame->openWindow<CombinatoricsWindow>();
    const QWidget *combinatorics = frame->findChild<QWidget *>(QStringLiteral("combina"));
    QVERIFY(combinatorics);
    // The labels before n and k, the formula of the first kind.
    checkLabels(labelsOf(combinatorics),
                {{u"Label1"_qs, hostileRow(22)}, {u"Label2"_qs, hostileRow(31)}, {u"Label3"_qs, hostileRow(5)}},
                "combinatorics window");

    frame->openWindow<BinomialWindow>();
    const QWidget *binomial = frame->findChild<QWidget *>(QStringLiteral("binomio"));
    QVERIFY(binomial);
    checkLabels(labelsOf(binomial), {{u"StaticText2"_qs, hostileRow(0)}}, "binomial window");

    QList<LabelState> calculator;
    QList<LabelState> about;
    ModalAnswerer answerer([&](QWidget *modal) {
        (about.isEmpty() && modal->objectName() == u"info"_qs ? about : calculator) = labelsOf(modal);
        static_cast<QDialog *>(modal)->reject();
    });
    frame->findChild<QAction *>(QStringLiteral("Calcolatrice1"))->trigger();
    frame->findChild<QAction *>(QStringLiteral("Informazioni1"))->trigger();
    QCOMPARE(answerer.classes, (QStringList {u"CalculatorWindow"_qs, u"AboutBox"_qs}));
    QVERIFY(!calculator.isEmpty());
    checkLabels(calculator, {}, "calculator");
    // Product name, translation credit, link lead-in, link, line under it.
    checkLabels(about,
                {{u"ProductName"_qs, hostileRow(32)}, {u"Label3"_qs, hostileRow(40)}, {u"Label1"_qs, hostileRow(41)},
                 {u"Label2"_qs, hostileRow(42)}, {u"Label4"_qs, hostileRow(43)}},
                "about box");
}

void TestPlainText::toolTipsShowTheLanguageFileLiterally()
{
    auto frame = startInHostileLanguage();
    QVERIFY(frame);
    frame->openWindow<CombinatoricsWindow>();
    frame->openWindow<BinomialWindow>();
    // Tool-tip rows: new listing 3, element set 20, class 21, elements 23,
    // degree 38, coefficient 39.
    const std::pair<const char *, int> tips[] = {
        {"aggiorna", 3}, {"telementi", 20}, {"classe", 21}, {"pclasse", 21}, {"elementi", 23},
        {"pelementi", 23}, {"potenza", 38}, {"ppotenza", 38}, {"coeff", 39}, {"pcoeff", 39}, {"via", 3},
    };
    for (const auto &[name, row] : tips) {
        const QWidget *control = frame->findChild<QWidget *>(QString::fromLatin1(name));
        QVERIFY2(control, name);
        QVERIFY2(shownToolTip(control->toolTip()) == hostileRow(row), name);
    }
}

void TestPlainText::noticeShowsARejectedFileNameLiterally()
{
    // Rejected for its upper-case extension, before anything is read.
    const QString name = u"<h1><font color=red>X.LNG"_qs;
    ImageList images = ImageList::builtIn();
    LabelState fileName {};
    ModalAnswerer answerer([&](QWidget *modal) {
        for (const LabelState &label : labelsOf(modal)) {
            if (label.name == u"Label2"_qs)
                fileName = label;
        }
        static_cast<QDialog *>(modal)->accept();
    });
    LoadChosenLanguageFile(m_environment->filePath(name), nullptr, images, QCursor());

    QCOMPARE(answerer.classes, QStringList {u"LanguageFileNotice"_qs});
    QCOMPARE(fileName.format, Qt::PlainText);
    QCOMPARE(fileName.text, name);
}

void TestPlainText::messageBoxShowsAFileNameLiterally()
{
    const QString path = m_environment->filePath(u"<h1><font color=red>gone.lng"_qs);
    ImageList images = ImageList::builtIn();
    Qt::TextFormat format = Qt::AutoText;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            format = box->textFormat();
        static_cast<QDialog *>(modal)->accept();
    });
    LoadChosenLanguageFile(path, nullptr, images, QCursor());

    QCOMPARE(answerer.classes, QStringList {u"QMessageBox"_qs});
    QCOMPARE(format, Qt::PlainText);
    QVERIFY2(answerer.messages[0].startsWith(QStringLiteral("Cannot open file \"%1\".").arg(path)),
             qPrintable(answerer.messages[0]));
}

// The title names the help file; its folders do not count, so the file
// "<img src=/dev/zero>.hlp" is looked for as "zero>.hlp" in the working folder.
void TestPlainText::helpFileNameStaysInTheWorkingFolder()
{
    auto frame = startInHostileLanguage();
    QVERIFY(frame);
    QCOMPARE(frame->help().file(), QStringLiteral("zero>.hlp"));
}

QTEST_MAIN(TestPlainText)

#include "tst_plaintext.moc"
