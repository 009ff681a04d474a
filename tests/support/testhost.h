#pragma once

#include "common/childhost.h"
#include "common/help.h"
#include "common/imagelist.h"
#include "common/preferences.h"
#include "localisation/texttables.h"

#include <QCursor>
#include <QList>

#include <cstdint>
#include <optional>

// Holds a child window as the frame would, without the frame: fixed
// metrics, the built-in texts of one language, and a count of the requests
// the window makes. Each test makes its own, so nothing carries over.
class TestHost : public ChildHost
{
public:
    // A maximised frame on a 1024 x 768 screen, bars from a 13-pixel font.
    static constexpr int ClientWidth = 1008;
    static constexpr int ClientHeight = 700;
    static constexpr int TextHeight = 13;

    explicit TestHost(std::uint8_t language = Language::English);
    // Tests derive hosts of their own from this one and hold them by it.
    virtual ~TestHost() = default;

    void hideBackground() override { ++hideRequests; }
    void showBackgroundIfNoChildren() override { ++showRequests; }
    void childOpened(QWidget *form) override { openChildren.append(form); }
    void childClosed(QWidget *form) override { openChildren.removeAll(form); }
    void placeChild(QWidget *form, ChildFrame frame) override;
    const ChildMetrics &metrics() const override { return sizes; }
    LanguageTexts texts() const override { return LanguageTexts(tables, language); }
    bool showsHints() const override { return hints; }
    const QCursor &handCursor() const override { return m_hand; }
    const ImageList &imageList() const override { return m_images; }
    Help &help() override { return m_help; }
    Preferences &preferences() override { return userPreferences; }

    std::uint8_t language;
    TextTables tables = TextTables::builtIn();
    ChildMetrics sizes;
    bool hints = true;
    // In memory: what a window keeps there, a test reads back.
    Preferences userPreferences;

    int hideRequests = 0;
    int showRequests = 0;
    // The windows that told of their opening and not yet of their closing.
    QList<QWidget *> openChildren;
    // The title bar the last window placed asked for.
    std::optional<ChildFrame> placedFrame;

private:
    QCursor m_hand;
    ImageList m_images = ImageList::builtIn();
    Help m_help;
};
