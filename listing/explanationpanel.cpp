/*
 * A rich-text panel, hidden until showLines fills it: the rich lines become its HTML joined by
 * line breaks, and the plain lines its accessible description joined by newlines. White text on
 * black, wrapped to the widget's width.
 */
#include "explanationpanel.h"

#include "common/fonts.h"

ExplanationPanel::ExplanationPanel(QWidget *window)
    : QTextBrowser(window)
{
    setObjectName(QStringLiteral("explanationPanel"));
    setFont(Fonts::dialog(13));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A click on a link only emits anchorClicked; the panel does not follow it.
    setOpenLinks(false);
    setFocusPolicy(Qt::ClickFocus);
    setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    setPalette(palette);
    setAccessibleName(tr("Where the marked grouping stands"));
    hide();
}

void ExplanationPanel::showLines(const QStringList &richLines, const QStringList &plainLines)
{
    setHtml(richLines.join(QStringLiteral("<br>")));
    setAccessibleDescription(plainLines.join(QLatin1Char('\n')));
    show();
}
