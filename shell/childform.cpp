/*
 * Marks a child window's kind open when it is built and closed after an accepted close, and tells
 * the host to hide or restore its background picture.
 */
#include "childform.h"

#include "childhost.h"

#include <QCloseEvent>

ChildForm::ChildForm(ChildKind kind, ChildHost &host)
    : m_kind(kind)
    , m_host(host)
{
    setAttribute(Qt::WA_DeleteOnClose);
    shared().childClosed(m_kind) = false;
    m_host.placeChild(this);
}

void ChildForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_host.HideBackground();
}

void ChildForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // A close refused by a handler leaves the kind marked open.
    if (!event->isAccepted())
        return;
    shared().childClosed(m_kind) = true;
    m_host.ShowBackgroundIfNoChildren();
}
