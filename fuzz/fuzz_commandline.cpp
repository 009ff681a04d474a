// Any command line: every request but a start stands without a display, a
// mistake comes with its words, and an export is granted only to KIND N K
// FILE as the rule for numbers writes them (decimal digits alone), with the
// values the digits say and FILE as given.
//
// The input: arguments separated by newlines, after the program's name.

#include "fuzzcheck.h"
#include "shell/commandline.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Decimal digits alone, leading zeros allowed, read apart from the
// program; -1 for anything else, and for a number past a billion.
long long digitsValue(const QString &text)
{
    if (text.isEmpty())
        return -1;
    long long value = 0;
    int significant = 0;
    for (const QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return -1;
        if (value > 0 || c != u'0')
            ++significant;
        value = significant > 9 ? value : value * 10 + (c.unicode() - '0');
    }
    return significant > 9 ? -1 : value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList typed = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size))
                                  .split(QLatin1Char('\n'));
    if (typed.size() > 16)
        return 0;
    const QStringList arguments = QStringList {QStringLiteral("orvantis")} + typed;
    const CommandLine command(arguments);
    using Request = CommandLine::Request;

    require(command.standsWithoutDisplay() == (command.request() != Request::Start),
            "every answer but a start is given without a display");
    require(command.mistake().isEmpty() == (command.request() != Request::Mistake), "a mistake has its words");
    if (command.request() != Request::Export)
        return 0;

    const qsizetype at = arguments.indexOf(QStringLiteral("--export"), 1);
    require(at > 0 && at + 4 < arguments.size(), "an export names --export and four values");
    const ExportRequest request = command.exportRequest();
    const long long kind = digitsValue(arguments[at + 1]);
    const long long n = digitsValue(arguments[at + 2]);
    const long long k = digitsValue(arguments[at + 3]);
    require(kind >= 0 && kind <= 5 && kind == int(request.setup.kind), "KIND is the digits' kind");
    require(n >= 1 && n <= 6 && n == request.setup.n, "N is the digits' number");
    require(k >= 1 && k == request.setup.k, "K is the digits' class");
    require(request.fileName == arguments[at + 4] && !request.fileName.isEmpty(), "FILE is as given");
    return 0;
}
