#pragma once

#include "combinatorics/listexport.h"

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

// --export KIND N K FILE: the whole list of a kind, n and k, written as the
// combinatorics window's export writes it, with no window.
struct ExportRequest
{
    // Letters; the form follows the file's extension.
    ExportSetup setup;
    QString fileName;
};

// The program's command line: --help, --version, --language it|en|fr and
// --export KIND N K FILE.
// Each option is declared once, in commandline.cpp, for the parse and the
// help alike; an option that asks for another kind of run adds a Request.
class CommandLine
{
public:
    enum class Request { Start, Help, Version, Export, Mistake };

    // `arguments` as QCoreApplication::arguments() gives them: the program's
    // name first.
    explicit CommandLine(const QStringList &arguments);

    Request request() const { return m_request; }
    StartOptions startOptions() const { return m_options; }
    // What to export, for an Export.
    ExportRequest exportRequest() const { return m_export; }
    // Why the command line was refused, for a Mistake.
    QString mistake() const { return m_mistake; }

    // Whether the request is answered without the windowing system: all
    // but a start. The windowing system's own options (-platform, -style,
    // ...) are known and set aside, so that every mistake is found before
    // a display is needed.
    bool standsWithoutDisplay() const;

    // Prints the help or the version to standard output, or writes the
    // export, or prints the mistake or why the export was not written to
    // standard error, in the language of the locale; returns the exit code.
    // Needs an application object.
    int answer() const;

private:
    QString programName() const;

    QStringList m_arguments;
    Request m_request = Request::Start;
    StartOptions m_options;
    ExportRequest m_export;
    QString m_mistake;
};

// Answers --help, --version, --export and a mistake in the program's
// options without reaching the windowing system, so that they work in a
// console without a display; nothing when the program is to start.
std::optional<int> answerWithoutDisplay(int &argc, char **argv);
