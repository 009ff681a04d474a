/*
 * Builds the controls of child-window tool bars at fixed x positions, each Height pixels tall and
 * parented to the tool bar. colouredPalette sets background and text colours for a control.
 * addNumberBox places a read-only box and, right beside it, the UpDown arrows that set it.
 */
#include "childtoolbar.h"

#include "imagelist.h"
#include "updown.h"

#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QToolButton>

namespace ChildToolBar {

QPalette colouredPalette(QPalette palette, const QColor &background, const QColor &text)
{
    // setColor without a group changes every group, so disabled controls keep the background; the
    // text roles are then greyed for the disabled group only.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, background);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, text);
        palette.setColor(QPalette::Disabled, role, Qt::gray);
    }
    return palette;
}

QFrame *addSeparator(QWidget *toolBar, const char *name, int left, int width)
{
    auto *separator = new QFrame(toolBar);
    separator->setObjectName(QString::fromLatin1(name));
    separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    // The separator spans the bar's full height from its top edge.
    separator->setGeometry(left, 0, width, Height);
    return separator;
}

QToolButton *addToolButton(QWidget *toolBar, const char *name, int left, const QIcon &icon)
{
    auto *button = new QToolButton(toolBar);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, 0, 23, Height);
    button->setAutoRaise(true);
    // Buttons never take the focus, so the window's keys keep working.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(icon);
    button->setIconSize(QSize(ImageList::IconSize, ImageList::IconSize));
    return button;
}

NumberBox addNumberBox(QWidget *toolBar, const char *boxName, const char *arrowsName, int left)
{
    auto *box = new QLineEdit(toolBar);
    box->setObjectName(QString::fromLatin1(boxName));
    box->setGeometry(left, 0, 24, Height);
    box->setPalette(colouredPalette(box->palette(), Qt::black, Qt::white));
    // The box is read-only, so only the arrows change the number.
    box->setReadOnly(true);
    // The arrows are created with the box they set.
    auto *arrows = new UpDown(box, toolBar);
    arrows->setObjectName(QString::fromLatin1(arrowsName));
    // The arrows start where the 24-pixel box ends: with left = 100, the box covers x 100–123 and
    // the arrows x 124–138.
    arrows->setGeometry(left + 24, 0, 15, Height);
    return {box, arrows};
}

} // namespace ChildToolBar
