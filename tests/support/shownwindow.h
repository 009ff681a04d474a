#pragma once

#include "common/translations.h"
#include "support/widgetparts.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTranslator>

#include <cstdint>
#include <utility>

// Waits for the listing that a press of a listing window's button or key
// started: its wait cursor lasts until the first page is drawn.
inline bool listingEnded()
{
    return QTest::qWaitFor([] { return QApplication::overrideCursor() == nullptr; });
}

// A window made for a test and shown as the frame shows it: in the
// translation of one language, active. Deleting it deletes the window,
// takes the translation away and ends any wait cursor a listing left.
template <typename Window>
class ShownWindow
{
public:
    template <typename... Arguments>
    explicit ShownWindow(std::uint8_t language, Arguments &&...arguments)
    {
        if (Translations::load(m_translator, language))
            QCoreApplication::installTranslator(&m_translator);
        m_window = new Window(std::forward<Arguments>(arguments)...);
        m_window->show();
        QApplication::setActiveWindow(m_window);
        if (!QTest::qWaitForWindowActive(m_window))
            qFatal("%s did not become active", Window::staticMetaObject.className());
    }

    ~ShownWindow()
    {
        delete m_window;
        QCoreApplication::removeTranslator(&m_translator);
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    ShownWindow(const ShownWindow &) = delete;
    ShownWindow &operator=(const ShownWindow &) = delete;

    Window *window() const { return m_window; }

    template <typename T = QWidget>
    T *part(const char *name) const
    {
        return WidgetParts::part<T>(m_window, name);
    }

private:
    QTranslator m_translator;
    QPointer<Window> m_window;
};
