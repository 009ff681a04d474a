#include "commandline.h"

#include "common/platform.h"
#include "common/translations.h"
#include "localisation/localemap.h"
#include "localisation/texttables.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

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
};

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
    };
    parser.addOptions({options.help, options.version, options.language});
    return options;
}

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

struct Reading
{
    CommandLine::Request request = CommandLine::Request::Start;
    StartOptions options;
    QString mistake;
    bool unknownOptions = false;
};

Reading read(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options = declare(parser);
    Reading reading;
    if (!parser.parse(arguments)) {
        reading.request = CommandLine::Request::Mistake;
        reading.mistake = parser.errorText();
        reading.unknownOptions = !parser.unknownOptionNames().isEmpty();
    } else if (parser.isSet(options.help)) {
        reading.request = CommandLine::Request::Help;
    } else if (parser.isSet(options.version)) {
        reading.request = CommandLine::Request::Version;
    } else if (!parser.positionalArguments().isEmpty()) {
        reading.request = CommandLine::Request::Mistake;
        reading.mistake = QCoreApplication::translate("CommandLine", "The program takes no argument \"%1\".")
                              .arg(parser.positionalArguments().constFirst());
    } else if (parser.isSet(options.language)) {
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
    const std::uint8_t language = LanguageFromLocale(Platform::userLocaleLcid(), Language::English);
    return language <= Language::French ? language : Language::English;
}

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

CommandLine::CommandLine(const QStringList &arguments)
    : m_arguments(arguments)
{
    const Reading reading = read(arguments);
    m_request = reading.request;
    m_options = reading.options;
    m_mistake = reading.mistake;
    m_unknownOptions = reading.unknownOptions;
}

bool CommandLine::standsWithoutDisplay() const
{
    return m_request != Request::Start && !m_unknownOptions;
}

int CommandLine::answer() const
{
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
    case Request::Mistake: {
        const QString program = QFileInfo(m_arguments.value(0, QStringLiteral("orvantis"))).fileName();
        print(stderr, QStringLiteral("%1: %2\n%3\n").arg(program, read(m_arguments).mistake,
            QCoreApplication::translate("CommandLine", "\"%1 --help\" lists the options.").arg(program)));
        code = 1;
        break;
    }
    case Request::Start:
        break;
    }
    if (translated)
        QCoreApplication::removeTranslator(&translator);
    return code;
}

std::optional<int> answerWithoutDisplay(int &argc, char **argv)
{
    const CommandLine command(argumentsOf(argc, argv));
    if (!command.standsWithoutDisplay())
        return std::nullopt;
    // The help names the program as the application object has it.
    QCoreApplication console(argc, argv);
    return command.answer();
}
