#pragma once

#include <QApplication>
#include <QKeySequence>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Reaching a window's controls by their object names, and pressing keys as
// the user does.
namespace WidgetParts {

// The child of `owner` named `name`; a test that names a control the
// window lacks stops at once, naming it.
template <typename T = QWidget>
T *part(const QObject *owner, const char *name)
{
    T *found = owner->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// Keys as the user presses them, to the widget with the focus, each written
// as a key sequence; "*3" after one repeats it.
inline void press(const QStringList &keys)
{
    for (const QString &entry : keys) {
        const QStringList parts = entry.split(QLatin1Char('*'));
        const QKeySequence key(parts.first());
        if (key.isEmpty())
            qFatal("no key %s", qPrintable(entry));
        const int times = parts.size() > 1 ? parts.at(1).toInt() : 1;
        for (int i = 0; i < times; ++i)
            QTest::keySequence(QApplication::focusWidget(), key);
    }
}

// Key by key; QtTest has no keys for the accented letters, which come as
// the text a keyboard of their language sends.
inline void type(QWidget *field, const QString &text)
{
    for (const QChar typed : text) {
        if (typed.unicode() < 128)
            QTest::keyClick(field, typed.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(typed), Qt::NoModifier);
    }
}

} // namespace WidgetParts
