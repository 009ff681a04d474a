#pragma once

#include "common/platform.h"
#include "shell/mainframe.h"
#include "shell/runstate.h"

#include <QList>
#include <QPoint>
#include <QTest>
#include <QUrl>

#include <memory>

// Starts the frame with fresh state of the run (shared state, text tables,
// language files) and plays its title at once, tick by tick, through the
// timer handlers. Records what the frame asks of the desktop instead of
// letting it reach the desktop.
class FrameFixture
{
public:
    FrameFixture()
    {
        m_observer.beep = [this](int sound) { beeps.append(sound); };
        m_observer.openExternal = [this](const QUrl &url) {
            openedUrls.append(url);
            return linksHaveAHandler;
        };
        m_observer.setCursorPos = [this](const QPoint &position) { cursorPositions.append(position); };
        Platform::setObserver(&m_observer);
    }
    ~FrameFixture() { Platform::setObserver(nullptr); }

    std::unique_ptr<MainFrame> createTitle(const StartOptions &options = {})
    {
        runState() = RunState {};
        textTables() = TextTables::builtIn();
        languageFileState() = LanguageFileState {};
        beeps.clear();
        openedUrls.clear();
        linksHaveAHandler = true;
        cursorPositions.clear();
        auto frame = std::make_unique<MainFrame>(options);
        frame->show();
        return frame;
    }

    std::unique_ptr<MainFrame> createFrame(const StartOptions &options = {})
    {
        auto frame = createTitle(options);
        for (int tick = 0; tick < 41; ++tick)
            frame->onFirstPhaseTick();
        for (int tick = 0; tick < 25; ++tick)
            frame->onSecondPhaseTick();
        if (!QTest::qWaitFor([&] { return frame->isFrameReady(); }, 5000))
            return nullptr;
        return frame;
    }

    QList<int> beeps;
    QList<QUrl> openedUrls;
    // What the desktop answers to a link: whether a program took it.
    bool linksHaveAHandler = true;
    QList<QPoint> cursorPositions;

private:
    Platform::Observer m_observer;
};
