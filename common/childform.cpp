/*
 * Supplies the behaviour child windows share: a child registers with the host and is placed when
 * constructed, hides the background when shown, and, once a close is accepted, tells the host it
 * has closed so the host can show the background again. WA_DeleteOnClose destroys the window when
 * it closes. The hints switch starts from the host's value.
 */
#include "childform.h"

#include "childhost.h"
#include "help.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

ChildForm::ChildForm(ChildHost &host, int helpTopic, ChildFrame frame)
    : m_host(host)
    , m_helpTopic(helpTopic)
    , m_showHints(host.showsHints())
{
    setAttribute(Qt::WA_DeleteOnClose);
    // None of the tool-bar controls is a tab stop: the window itself takes
    // the focus when it becomes active, so that its keys work at once.
    setFocusPolicy(Qt::ClickFocus);
    m_host.childOpened(this);
    m_host.placeChild(this, frame);
}

void ChildForm::showHelp()
{
    m_host.help().showTopic(m_helpTopic);
}

void ChildForm::toggleHints()
{
    m_showHints = !m_showHints;
    // m_hintsItem is null until createHintsMenu has run, so this slot needs that menu to exist.
    m_hintsItem->setChecked(m_showHints);
}

QMenu *ChildForm::createHintsMenu(QWidget *owner)
{
    auto *menu = new QMenu(owner);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    m_hintsItem = menu->addAction(QStringLiteral("mostra suggerimenti"));
    m_hintsItem->setObjectName(QStringLiteral("mostra"));
    m_hintsItem->setCheckable(true);
    m_hintsItem->setChecked(m_showHints);
    // Triggering the checkable item flips the switch in toggleHints, which then sets the check
    // mark to match.
    connect(m_hintsItem, &QAction::triggered, this, &ChildForm::toggleHints);
    return menu;
}

void ChildForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_host.hideBackground();
}

void ChildForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // If the close was refused, the host is not told and still counts the window as open.
    if (!event->isAccepted())
        return;
    m_host.childClosed(this);
    // childClosed runs first, so the window is no longer counted when the host decides whether to
    // show the background.
    m_host.showBackgroundIfNoChildren();
}
