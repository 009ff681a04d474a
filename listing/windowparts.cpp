/*
 * Builds the pieces the listing windows share: their fonts, the listing area, the silver window
 * look, black tool-bar lists and coloured status panels. Hints leaves each control its tool-tip
 * but filters out ToolTip events while the ChildForm's showsHints is off. WaitCursor pairs each
 * override cursor it sets with one restore.
 */
#include "windowparts.h"

#include "common/childform.h"
#include "common/childtoolbar.h"
#include "common/colours.h"
#include "common/fonts.h"
#include "common/plaintext.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace WindowParts {

QFont boldFont()
{
    return Fonts::dialog(11, Fonts::Bold);
}

QFont listingFont()
{
    return Fonts::dialog(16, Fonts::Bold);
}

bool onNarrowScreen(const QWidget *window)
{
    constexpr int NarrowScreenWidth = 800;
    return window->screen()->geometry().width() < NarrowScreenWidth;
}

QRect toQRect(const Rect &rect)
{
    return QRect(rect.x, rect.y, rect.width, rect.height);
}

QRect listingArea(const QWidget *window, const QFont &drawingFont)
{
    const int top = ListingTop(window->height(), onNarrowScreen(window), QFontMetrics(drawingFont).height());
    return QRect(0, top, window->width(), window->height() - top);
}

void setListingWindowLook(QWidget *window, const QFont &font)
{
    window->setFont(font);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Colours::Silver);
    palette.setColor(QPalette::WindowText, Qt::black);
    window->setPalette(palette);
    // Without auto-fill, the silver Window colour set in the palette would not be painted behind
    // the window.
    window->setAutoFillBackground(true);
}

QComboBox *addList(QWidget *toolBar, const char *name, int left, int width)
{
    auto *list = new QComboBox(toolBar);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(left, 0, width, 21);
    list->setPalette(ChildToolBar::colouredPalette(list->palette(), Qt::black, Qt::white));
    list->setFont(boldFont());
    list->setFocusPolicy(Qt::ClickFocus);
    return list;
}

QLabel *addStatusPanel(QWidget *bar, const char *name, const QColor &background)
{
    auto *panel = new QLabel(bar);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(boldFont());
    panel->setPalette(ChildToolBar::colouredPalette(panel->palette(), background, Qt::white));
    panel->setAutoFillBackground(true);
    return panel;
}

void showInPanel(QLabel *panel, const QString &text, int width)
{
    // The room the text needs is its advance in the panel's font, plus both frame sides and six
    // pixels. For a 40-pixel text and a 1-pixel frame that is 48, so a width of 60 is kept and a
    // width of 44 grows to 48.
    const int textWidth = QFontMetrics(panel->font()).horizontalAdvance(text) + 2 * panel->frameWidth() + 6;
    panel->resize(std::max(width, textWidth), panel->height());
    panel->setText(text);
    panel->show();
}

Hints::Hints(ChildForm *window)
    : QObject(window)
    , m_window(window)
{
}

void Hints::set(QWidget *control, const QString &text)
{
    control->setToolTip(PlainText::toolTip(text));
    control->installEventFilter(this);
}

// The controls keep their tips and the window holds them back while its
// switch is off.
bool Hints::eventFilter(QObject *, QEvent *event)
{
    // Returning true swallows the tool-tip event, so no tip shows. Every other event passes on to
    // the control.
    return event->type() == QEvent::ToolTip && !m_window->showsHints();
}

void WaitCursor::set(bool on)
{
    // Repeated calls return early, so each on pushes the override cursor once and each off pops it
    // once. The destructor's set(false) pops only what this object pushed.
    if (on == m_on)
        return;
    m_on = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace WindowParts
