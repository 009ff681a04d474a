// Opens and closes the program's windows hundreds of times in one run and
// reports how resident memory grows, to find what a window leaves behind:
//
//   build/bench/soak [cycles [name]]   (QT_QPA_PLATFORM=offscreen by default)
//
// Each soak first warms up (fonts, style and caches reach their size), then
// prints the resident memory before and after its cycles and the growth per
// cycle. It runs in an empty temporary folder, so no settings or help file
// is read or written.

#include "binomial/binomialwindow.h"
#include "combinatorics/combinatoricswindow.h"
#include "common/platform.h"
#include "guide/guidewindow.h"
#include "shell/application.h"
#include "shell/mainframe.h"
#include "shell/runstate.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

long residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// What the program holds on the heap, as against what the allocator keeps.
long heapKilobytes()
{
    return long(mallinfo2().uordblks / 1024);
}

void settle()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

std::unique_ptr<MainFrame> startFrame()
{
    auto frame = std::make_unique<MainFrame>();
    frame->show();
    for (int tick = 0; tick < 41; ++tick)
        frame->onFirstPhaseTick();
    for (int tick = 0; tick < 25; ++tick)
        frame->onSecondPhaseTick();
    while (!frame->isFrameReady())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return frame;
}

// Closes whatever modal dialog a command opens, as soon as it runs.
void closeModalSoon()
{
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
}

QString onlySoak;

void soak(const char *name, int cycles, const std::function<void()> &cycle)
{
    if (!onlySoak.isEmpty() && !QString::fromLatin1(name).startsWith(onlySoak))
        return;
    const int warmUp = std::max(20, cycles / 10);
    for (int i = 0; i < warmUp; ++i)
        cycle();
    settle();
    const long before = residentKilobytes();
    const long heapBefore = heapKilobytes();
    for (int i = 0; i < cycles; ++i)
        cycle();
    settle();
    const long after = residentKilobytes();
    const long heapAfter = heapKilobytes();
    std::printf("%-22s %4d cycles: resident %6ld -> %6ld KB (%+5ld KB, %+.1f KB a cycle); heap in use %+5ld KB\n",
                name, cycles, before, after, after - before, double(after - before) / cycles, heapAfter - heapBefore);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    setUpApplication();
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 500;
    onlySoak = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    Platform::Observer quiet;
    quiet.setCursorPos = [](const QPoint &) {};
    Platform::setObserver(&quiet);

    auto frame = startFrame();
    soak("calculator", cycles, [&] {
        closeModalSoon();
        frame->openCalculator();
        settle();
    });
    soak("combinatorics window", cycles, [&] {
        frame->openWindow<CombinatoricsWindow>();
        settle();
        frame->closeAllWindows();
        settle();
    });
    soak("combinatorics listing", cycles, [&] {
        frame->openWindow<CombinatoricsWindow>();
        settle();
        if (auto *window = frame->findChild<CombinatoricsWindow *>()) {
            window->startListing();
            while (QApplication::overrideCursor())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        frame->closeAllWindows();
        settle();
    });
    soak("binomial window", cycles, [&] {
        frame->openWindow<BinomialWindow>();
        settle();
        frame->closeAllWindows();
        settle();
    });
    soak("anagrams listing", cycles, [&] {
        frame->listAnagramsOfWord(QStringLiteral("MISSISSIPPI"));
        while (QApplication::overrideCursor())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        settle();
        frame->closeAllWindows();
        settle();
    });
    soak("guide", cycles, [&] {
        frame->openWindow<GuideWindow>();
        settle();
        if (auto *guide = frame->findChild<GuideWindow *>())
            guide->close();
        settle();
    });
    soak("language switch", std::max(1, cycles * 2 / 5), [&] {
        frame->chooseItalian();
        settle();
        frame->chooseEnglish();
        settle();
    });
    soak("about box", cycles, [&] {
        closeModalSoon();
        frame->showAbout();
        settle();
    });
    Platform::setObserver(nullptr);
    return 0;
}
