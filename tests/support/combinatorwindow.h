#pragma once

#include "combinatorics/combinatoricswindow.h"
#include "common/updown.h"
#include "support/shownwindow.h"
#include "support/testhost.h"
#include "support/widgetparts.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <memory>

// A combinatorics window shown and active with the focus in it, as after
// the frame's menu command, in the translation of its host's language, and
// the moves the tests make on it.
class CombinatorWindow
{
public:
    explicit CombinatorWindow(TestHost &host)
        : m_shown(host.language, host)
    {
        // As the frame's child window holds the focus once it is active.
        window()->setFocus();
    }

    CombinatoricsWindow *window() const { return m_shown.window(); }

    template <typename T = QWidget>
    T *part(const char *name) const
    {
        return m_shown.template part<T>(name);
    }

    // As the user's pick in the open list does.
    void pick(const char *list, int index) const
    {
        auto *box = part<QComboBox>(list);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // Clicks an arrow of a number box: up for times > 0, down otherwise.
    void step(const char *upDown, int times) const
    {
        auto *arrows = part<UpDown>(upDown);
        for (int i = 0; i < std::abs(times); ++i)
            QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(7, times > 0 ? 4 : 17));
    }

    static void press(const QStringList &keys) { WidgetParts::press(keys); }

    // Waits for the listing that a press of the button or a key started.
    static bool listed()
    {
        return listingEnded();
    }

    bool list() const
    {
        QTest::mouseClick(part<QToolButton>("aggiorna"), Qt::LeftButton);
        return listed();
    }

private:
    ShownWindow<CombinatoricsWindow> m_shown;
};
