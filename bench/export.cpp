// The whole list written into a file, as the export and the command line
// write it: the arrangements with repetition of 6 letters in class 9,
// 10,077,696 lines, 100,776,960 bytes.
//   build/bench/bench_export --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// The file goes into the working folder, which should be on a local disk;
// ORV_EXPORT_FOLDER names another. Beside it: the same lines produced into
// a buffer and thrown away, which is the program's share of the time, the
// rest being the disk's (the file is synced to it before it takes its name).

#include "combinatorics/listexport.h"
#include "listing/listfile.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <memory>
#include <vector>

namespace {

const ExportSetup Largest {Kind::ArrangementsWithRepetition, ElementSet::Letters, 6, 9, ExportForm::Text};

QString exportFolder()
{
    const QString folder = qEnvironmentVariable("ORV_EXPORT_FOLDER");
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

void exportToFile(benchmark::State &state, ExportSetup setup)
{
    const QString path = QDir(exportFolder()).filePath(QStringLiteral("bench-export.txt"));
    for (auto _ : state) {
        if (const std::optional<QString> failure = ListFile::write(std::make_unique<ListExport>(setup), path)) {
            state.SkipWithError(failure->toLocal8Bit().constData());
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * ListExport::fileSize(setup));
    QFile::remove(path);
}

void produceLines(benchmark::State &state, ExportSetup setup)
{
    std::vector<char> buffer(std::size_t(1) << 20);
    for (auto _ : state) {
        ListExport list(setup);
        while (const std::size_t used = list.writeChunk(buffer))
            benchmark::DoNotOptimize(buffer.data() + used);
    }
    state.SetBytesProcessed(state.iterations() * ListExport::fileSize(setup));
}

ExportSetup asCsv(ExportSetup setup)
{
    setup.form = ExportForm::Csv;
    return setup;
}

} // namespace

BENCHMARK_CAPTURE(exportToFile, largest_as_text, Largest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(exportToFile, largest_as_csv, asCsv(Largest))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(produceLines, largest_as_text, Largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(produceLines, largest_as_csv, asCsv(Largest))->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
