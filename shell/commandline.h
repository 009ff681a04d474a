#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// What the command line asks of a run that opens the program's windows.
struct StartOptions
{
    // --language: the language to show once the program has started, as if
    // the user had chosen it from the menu; nothing to follow the locale and
    // the settings.
    std::optional<std::uint8_t> language;
};

// The program's command line: --help, --version and --language it|en|fr.
// Each option is declared once, in commandline.cpp, for the parse and the
// help alike; an option that asks for another kind of run adds a Request.
class CommandLine
{
public:
    enum class Request { Start, Help, Version, Mistake };

    // `arguments` as QCoreApplication::arguments() gives them: the program's
    // name first.
    explicit CommandLine(const QStringList &arguments);

    Request request() const { return m_request; }
    StartOptions startOptions() const { return m_options; }
    // Why the command line was refused, for a Mistake.
    QString mistake() const { return m_mistake; }

    // Whether the request stands before the windowing system has taken its
    // own options (-platform, -style, ...) out of the arguments: not when
    // the only fault is an option the program does not know.
    bool standsWithoutDisplay() const;

    // Prints the help or the version to standard output, or the mistake to
    // standard error, in the language of the locale; returns the exit code.
    // Needs an application object.
    int answer() const;

private:
    QStringList m_arguments;
    Request m_request = Request::Start;
    StartOptions m_options;
    QString m_mistake;
    bool m_unknownOptions = false;
};

// Answers --help, --version and a mistake in the program's options without
// reaching the windowing system, so that they work in a console without a
// display; nothing when the program is to start, or when the arguments may
// hold options of the windowing system.
std::optional<int> answerWithoutDisplay(int &argc, char **argv);
