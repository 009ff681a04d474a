/*
 * Turns the program's arguments into one request: start the windows, show help or the version,
 * export a list, or report a mistake. read() first splits off --export with its four values, then
 * drops Qt's window-system options, and lets QCommandLineParser check the rest. The first matching
 * case, in a fixed order, decides the request. CommandLine keeps that reading, and answer() prints
 * or writes the result in the locale's language through a temporary translator and returns the
 * exit code. answerWithoutDisplay() joins these steps before any display exists and creates only a
 * console application object when there is something to answer.
 */
#include "commandline.h"

#include "listing/listfile.h"
#include "common/platform.h"
#include "common/translations.h"
#include "localisation/localemap.h"
#include "localisation/texttables.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

// Qt's own words in the help and in its mistakes, translated with the
// program's texts so that the help reads in one language.
[[maybe_unused]] constexpr std::array ParserWords = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// The options, declared in the parser in the order the help lists them.
struct Options
{
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption language;
    QCommandLineOption exportList;
};

// Both read() and helpText() call this, so the help lists exactly the options the parse accepts.
// The returned options are the objects added to the parser, which lets isSet() be asked with them.
Options declare(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Orvantis analysis: counting and listing groupings, Pascal's triangle and a calculator."));
    Options options {
        {{QStringLiteral("h"), QStringLiteral("help")},
         QCoreApplication::translate("CommandLine", "Shows this help and ends.")},
        {{QStringLiteral("v"), QStringLiteral("version")},
         QCoreApplication::translate("CommandLine", "Shows the program's version and ends.")},
        {QStringLiteral("language"),
         QCoreApplication::translate("CommandLine", "Starts in LANGUAGE, whatever the locale and the settings say: "
                                                    "it (Italian), en (English) or fr (French)."),
         QCoreApplication::translate("CommandLine", "LANGUAGE")},
        {QStringLiteral("export"),
         QCoreApplication::translate("CommandLine",
                                     "Followed by KIND N K FILE: writes every grouping of kind KIND with N "
                                     "elements (1 to 6) in class K to FILE, one a line, and ends; a FILE ending "
                                     "in .csv gets their positions too. The kinds: 0 simple arrangements, "
                                     "1 arrangements with repetition, 2 permutations (K = N), 3 permutations with "
                                     "repetition (K = N), 4 simple combinations, 5 combinations with "
                                     "repetition.")},
    };
    parser.addOptions({options.help, options.version, options.language, options.exportList});
    return options;
}

// Matches case-insensitively, so "EN" and "en" both give English. Any other code, an empty one
// included, gives nothing, which read() reports as a mistake.
std::optional<std::uint8_t> languageOfCode(const QString &code)
{
    constexpr std::pair<const char *, std::uint8_t> codes[] = {
        {"it", Language::Italian}, {"en", Language::English}, {"fr", Language::French}};
    for (const auto &[name, language] : codes) {
        if (code.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return language;
    }
    return std::nullopt;
}

// The outcome of one parse. request stays Start unless a case in read() changes it, and mistake is
// filled only for a Mistake.
struct Reading
{
    CommandLine::Request request = CommandLine::Request::Start;
    StartOptions options;
    ExportRequest exportRequest;
    QString mistake;
};

// One rule for KIND, N and K: decimal digits alone (leading zeros allowed,
// no sign, no blanks), within the bounds.
std::optional<int> numberIn(const QString &text, int lowest, int highest)
{
    // The digit check comes first, so only plain digits reach toInt, whatever toInt would make of
    // a sign. A run of digits too long for int leaves ok false and gives nothing. With bounds 1 to
    // 6, "06" gives 6, while "-1" and "7" give nothing.
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    bool ok = false;
    const int number = digits ? text.toInt(&ok) : 0;
    return ok && number >= lowest && number <= highest ? std::optional(number) : std::nullopt;
}

// KIND N K FILE, within the bounds of the combinatorics window; the
// mistake says which of them breaks its rule.
void readExport(const QStringList &values, Reading &reading)
{
    // refuse returns void, so each "return refuse(...)" records the mistake and stops at the first
    // value that breaks its rule.
    const auto refuse = [&reading](const QString &mistake) {
        reading.request = CommandLine::Request::Mistake;
        reading.mistake = mistake;
    };
    // The values include any positional leftovers that read() appends, so an extra argument makes
    // more than four. Fewer than four remain when --export stands too near the end.
    if (values.size() != 4)
        return refuse(QCoreApplication::translate("CommandLine", "--export takes four arguments: KIND N K FILE."));
    const std::optional<int> kind = numberIn(values[0], 0, KindCount - 1);
    if (!kind)
        return refuse(QCoreApplication::translate("CommandLine", "KIND is the number of a kind, from 0 to 5, not \"%1\".")
                          .arg(values[0]));
    const std::optional<int> n = numberIn(values[1], MinElements, MaxElements);
    if (!n)
        return refuse(QCoreApplication::translate("CommandLine", "N is the number of elements, from 1 to 6, not \"%1\".")
                          .arg(values[1]));
    ExportSetup &setup = reading.exportRequest.setup;
    setup.kind = Kind(*kind);
    setup.n = *n;
    // A permutation has no class of its own, so K must equal N. For kind 2 and N = 4, only "4" or
    // "04" passes.
    if (!hasOwnClass(setup.kind)) {
        if (!numberIn(values[2], *n, *n))
            return refuse(QCoreApplication::translate("CommandLine",
                                                      "A permutation takes all N elements: K is %1, not \"%2\".")
                              .arg(*n)
                              .arg(values[2]));
        setup.k = *n;
    } else {
        // The upper bound for K is the maximum that UpdateClassLimit gives for this kind and N.
        const int maximum = UpdateClassLimit(setup.kind, *n, 1).maximum;
        const std::optional<int> k = numberIn(values[2], 1, maximum);
        if (!k)
            return refuse(QCoreApplication::translate("CommandLine",
                                                      "K is the class, from 1 to %1 for this kind and N = %2, "
                                                      "not \"%3\".")
                              .arg(maximum)
                              .arg(*n)
                              .arg(values[2]));
        setup.k = *k;
    }
    if (values[3].isEmpty())
        return refuse(QCoreApplication::translate("CommandLine", "FILE is empty: name the file to write."));
    // The extension is compared case-insensitively, so "list.CSV" gives Csv. Any other extension,
    // or none at all, gives plain text.
    const bool csv = QFileInfo(values[3]).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    setup.form = csv ? ExportForm::Csv : ExportForm::Text;
    reading.exportRequest.fileName = values[3];
    // This is reached only when all four values pass, so an Export request always carries a
    // complete setup and file name.
    reading.request = CommandLine::Request::Export;
}

// The options of Qt's application objects, which they take out of the
// arguments before the program sees them; known here so that the
// arguments can be read before there is a display.
struct WindowSystemOption
{
    const char *name;
    bool takesValue;
};
// Names are compared without their leading dashes. takesValue says whether the next argument
// belongs to the option.
constexpr WindowSystemOption WindowSystemOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true}, {"qwindowicon", true}, {"icon", true},
    {"qwindowtitle", true}, {"title", true}, {"session", true}, {"display", true}, {"name", true},
    {"style", true}, {"stylesheet", true}, {"qmljsdebugger", true}, {"reverse", false}, {"widgetcount", false},
    {"testability", false}, {"nograb", false}, {"dograb", false}, {"sync", false},
};

// How many arguments from `argument` on are a window-system option and its
// value; 0 when it is none.
qsizetype windowSystemOptionLength(const QString &argument)
{
    // "-style fusion" gives 2 and "--style=fusion" gives 1, because the value sits inside the
    // argument. "-reverse" gives 1. "-stylex", "-" and "--" give 0, since their names match no
    // entry.
    if (!argument.startsWith(u'-'))
        return 0;
    const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    for (const WindowSystemOption &option : WindowSystemOptions) {
        const QLatin1String known(option.name);
        if (name == known)
            return option.takesValue ? 2 : 1;
        if (option.takesValue && name.startsWith(known) && name.mid(known.size()).startsWith(u'='))
            return 1;
    }
    return 0;
}

QStringList withoutWindowSystemOptions(const QStringList &arguments)
{
    // The program name at index 0 is kept without being checked.
    QStringList remaining = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size();) {
        const qsizetype length = windowSystemOptionLength(arguments[i]);
        if (length == 0)
            remaining << arguments[i];
        // Stepping at least 1 always moves on. A value-taking option at the very end steps past
        // the list, which ends the loop.
        i += std::max<qsizetype>(length, 1);
    }
    return remaining;
}

// --export's four values are taken as they are, so that a negative number
// or a FILE that starts with '-' reach the rules of the export instead of
// being read as options.
struct ExportSplit
{
    QStringList others;
    std::optional<QStringList> values;
};

ExportSplit splitExport(const QStringList &arguments)
{
    // Only the first --export after the program name is split off. The next four arguments are
    // taken whatever they are, and when fewer remain, mid returns only those, which readExport
    // then refuses.
    const qsizetype at = arguments.indexOf(QStringLiteral("--export"), 1);
    if (at < 0)
        return {arguments, std::nullopt};
    // For [prog, --language, en, --export, 0, 3, 2, out.txt], others is [prog, --language, en] and
    // values is [0, 3, 2, out.txt].
    return {arguments.mid(0, at) + arguments.mid(at + 5), arguments.mid(at + 1, 4)};
}

Reading read(const QStringList &allArguments)
{
    QCommandLineParser parser;
    const Options options = declare(parser);
    Reading reading;
    const ExportSplit split = splitExport(allArguments);
    // Window-system options are dropped only after the export values are split off, so a FILE
    // named like "-style" is not removed with them.
    QStringList arguments = withoutWindowSystemOptions(split.others);
    if (split.values)
        arguments << QStringLiteral("--export");
    // The order of the cases sets precedence: a parse error, then help, version, export, stray
    // arguments and language last. For example, "--help --export ..." gives the help, and the
    // export values are never checked.
    if (!parser.parse(arguments)) {
        reading.request = CommandLine::Request::Mistake;
        reading.mistake = parser.errorText();
    } else if (parser.isSet(options.help)) {
        reading.request = CommandLine::Request::Help;
    } else if (parser.isSet(options.version)) {
        reading.request = CommandLine::Request::Version;
    } else if (parser.isSet(options.exportList)) {
        // Anything left beside the four values is one too many.
        readExport(*split.values + parser.positionalArguments(), reading);
    } else if (!parser.positionalArguments().isEmpty()) {
        // Reached only without --export, so any positional argument is a mistake, and the first
        // one is named.
        reading.request = CommandLine::Request::Mistake;
        reading.mistake = QCoreApplication::translate("CommandLine", "The program takes no argument \"%1\".")
                              .arg(parser.positionalArguments().constFirst());
    } else if (parser.isSet(options.language)) {
        // --language is read only when no earlier case matched, so it has no effect alongside
        // help, version or export.
        reading.options.language = languageOfCode(parser.value(options.language));
        if (!reading.options.language) {
            reading.request = CommandLine::Request::Mistake;
            reading.mistake = QCoreApplication::translate("CommandLine", "Unknown language \"%1\": "
                                                                         "the languages are it, en and fr.")
                                  .arg(parser.value(options.language));
        }
    }
    return reading;
}

// Called only for a Help request. The text comes from the same declare() that the reading used.
QString helpText(const QStringList &arguments)
{
    QCommandLineParser parser;
    declare(parser);
    parser.parse(arguments);
    return parser.helpText();
}

// The language of the console's answers: the locale's when it is one of the
// three built-in languages, otherwise English.
std::uint8_t consoleLanguage()
{
    // Only values up to French are kept; anything above them falls back to English.
    const std::uint8_t language = LanguageFromLocale(Platform::userLocaleLcid(), Language::English);
    return language <= Language::French ? language : Language::English;
}

void print(FILE *stream, const QString &text)
{
    // The text is encoded for the console's local 8-bit encoding. Flushing at once keeps lines on
    // standard output and standard error in the order they were printed.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    // Each argument, the program name at index 0 included, is decoded from the local 8-bit
    // encoding.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

// The arguments are kept whole so that programName() and answer() can use them again later.
CommandLine::CommandLine(const QStringList &arguments)
    : m_arguments(arguments)
{
    const Reading reading = read(arguments);
    m_request = reading.request;
    m_options = reading.options;
    m_export = reading.exportRequest;
    m_mistake = reading.mistake;
}

QString CommandLine::programName() const
{
    // Falls back to "orvantis" only when there is no argument at all. The folder part is dropped.
    return QFileInfo(m_arguments.value(0, QStringLiteral("orvantis"))).fileName();
}

bool CommandLine::standsWithoutDisplay() const
{
    // True for Help, Version, Export and Mistake alike.
    return m_request != Request::Start;
}

int CommandLine::answer() const
{
    // The translator lives only during this call. It is installed for the answer and removed
    // before returning, so the application never keeps a pointer to it once it is destroyed.
    QTranslator translator;
    const bool translated = Translations::load(translator, consoleLanguage());
    if (translated)
        QCoreApplication::installTranslator(&translator);
    int code = 0;
    switch (m_request) {
    case Request::Help:
        print(stdout, helpText(m_arguments));
        break;
    case Request::Version:
        print(stdout, QStringLiteral("orvantis " ORV_VERSION "\n"));
        break;
    case Request::Export: {
        // The size is printed with the console language's digit grouping. The list stays owned
        // here until it is moved into ListFile::write.
        auto list = std::make_unique<ListExport>(m_export.setup);
        // Its size first, so that a long export is not a silent one.
        print(stderr, QStringLiteral("%1: %2\n").arg(programName(),
            QCoreApplication::translate("CommandLine", "Writing %1 bytes to %2.")
                .arg(Translations::numberLocale(consoleLanguage()).toString(qint64(list->fileBytes())),
                     m_export.fileName)));
        // write gives back a failure text or nothing. The exit code becomes 1 only when there is a
        // failure.
        if (const std::optional<QString> failure =
                ListFile::write(std::move(list), m_export.fileName, SafeFile::Devices::WrittenDirectly)) {
            print(stderr, QStringLiteral("%1: %2\n").arg(programName(), *failure));
            code = 1;
        }
        break;
    }
    case Request::Mistake:
        // The arguments are read again while the translator is installed, so the mistake comes out
        // translated. m_mistake was built before any translator existed.
        print(stderr, QStringLiteral("%1: %2\n%3\n").arg(programName(), read(m_arguments).mistake,
            QCoreApplication::translate("CommandLine", "\"%1 --help\" lists the options.").arg(programName())));
        code = 1;
        break;
    case Request::Start:
        break;
    }
    if (translated)
        QCoreApplication::removeTranslator(&translator);
    return code;
}

// The arguments are parsed before any application object exists. Nothing returned means the caller
// must go on to open the windows.
std::optional<int> answerWithoutDisplay(int &argc, char **argv)
{
    const CommandLine command(argumentsOf(argc, argv));
    if (!command.standsWithoutDisplay())
        return std::nullopt;
    // The help names the program as the application object has it.
    QCoreApplication console(argc, argv);
    // The console object exists only until the answer has been given.
    return command.answer();
}
