/*
 * Exposes AccessiblePicture widgets to screen readers as graphics through an accessibility factory
 * that matches by class name; the widget itself lets mouse events through and never takes the
 * focus.
 */
#include "accessiblepicture.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface *pictureInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("AccessiblePicture"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    // Returning null for any other class leaves that class to the other factories.
    return nullptr;
}

} // namespace

AccessiblePicture::AccessiblePicture(QWidget *parent)
    : QWidget(parent)
{
    QAccessible::installFactory(pictureInterface);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}
