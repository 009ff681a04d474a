/*
 * Runs one top-level window that shows the pages of a help file in a text browser, with back,
 * forward and contents buttons. Each open call reloads the named file. It then shows the contents
 * or the page for a topic number, or a notice in the program's language when the file or topic is
 * missing, and brings the window to the front. The ids of shown pages form a history list with a
 * current index. showPage cuts everything after the index before appending, back and forward only
 * move the index, and a notice clears the history.
 */
#include "helpviewer.h"

#include "platform.h"
#include "vgenerale.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The viewer's own sentences, in the language of the program.
QString missingFileNotice(const QString &fileName)
{
    // Italian and French get their own sentence; every other language gets the English one.
    switch (shared().CurrentLanguage) {
    case Language::Italian:
        return HelpViewer::tr("Il file della guida \"%1\" non si trova nella cartella di lavoro.").arg(fileName);
    case Language::French:
        return HelpViewer::tr("Le fichier d'aide \"%1\" est introuvable dans le dossier de travail.").arg(fileName);
    default:
        return HelpViewer::tr("The help file \"%1\" is not in the working folder.").arg(fileName);
    }
}

QString missingTopicNotice(int contextNumber)
{
    switch (shared().CurrentLanguage) {
    case Language::Italian:
        return HelpViewer::tr("La guida non contiene l'argomento %1.").arg(contextNumber);
    case Language::French:
        return HelpViewer::tr("L'aide ne contient pas le sujet %1.").arg(contextNumber);
    default:
        return HelpViewer::tr("The help has no topic %1.").arg(contextNumber);
    }
}

QToolButton *toolButton(QStyle::StandardPixmap icon, const QString &objectName)
{
    auto *button = new QToolButton;
    button->setObjectName(objectName);
    button->setIcon(button->style()->standardIcon(icon));
    button->setAutoRaise(true);
    return button;
}

} // namespace

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser)
    , m_back(toolButton(QStyle::SP_ArrowBack, QStringLiteral("back")))
    , m_forward(toolButton(QStyle::SP_ArrowForward, QStringLiteral("forward")))
    , m_home(toolButton(QStyle::SP_DirHomeIcon, QStringLiteral("contents")))
{
    setObjectName(QStringLiteral("helpViewer"));
    // An open viewer does not keep the program running after the frame closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_browser->setObjectName(QStringLiteral("page"));
    // The browser does not follow links itself. Every click reaches followLink, which keeps the
    // history and passes outside links to the platform.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    connect(m_back, &QToolButton::clicked, this, &HelpViewer::goBack);
    connect(m_forward, &QToolButton::clicked, this, &HelpViewer::goForward);
    connect(m_home, &QToolButton::clicked, this, [this] {
        if (const HelpPage *contents = m_document.contents())
            showPage(*contents);
    });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addWidget(m_home);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(640, 560);
    updateButtons();
}

void HelpViewer::openContents(const QString &fileName)
{
    // load also fails for a file that opens but holds no section, so that case gets the
    // missing-file notice too.
    if (!load(fileName))
        showNotice(missingFileNotice(fileName));
    else if (const HelpPage *contents = m_document.contents())
        showPage(*contents);
    else
        showNotice(missingFileNotice(fileName));
    present();
}

void HelpViewer::openTopic(const QString &fileName, int contextNumber)
{
    if (!load(fileName))
        showNotice(missingFileNotice(fileName));
    else if (const HelpPage *page = m_document.pageForContext(contextNumber))
        showPage(*page);
    else
        showNotice(missingTopicNotice(contextNumber));
    present();
}

QString HelpViewer::currentPageId() const
{
    // An index of -1 means no page is shown, for instance after a notice.
    if (m_historyIndex < 0 || m_history.isEmpty())
        return {};
    return m_history.at(m_historyIndex);
}

QString HelpViewer::shownText() const
{
    return m_browser->toPlainText();
}

bool HelpViewer::load(const QString &fileName)
{
    // History is kept only while the same file name is asked for again; a different name starts it
    // afresh. The file is read on every call, so changes to it show at the next request.
    if (fileName != m_fileName) {
        m_history.clear();
        m_historyIndex = -1;
        m_fileName = fileName;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // The old pages are dropped, so links and the contents button do not point into a file
        // that failed to open.
        m_document = {};
        return false;
    }
    m_document = HelpDocument::parse(QString::fromUtf8(file.readAll()));
    return !m_document.isEmpty();
}

void HelpViewer::showPage(const HelpPage &page, bool remember)
{
    if (remember) {
        // With history [a, b, c] and index 0 after going back twice, showing d gives [a, d] with
        // index 1.
        m_history = m_history.mid(0, m_historyIndex + 1);
        m_history.append(page.id);
        m_historyIndex = int(m_history.size()) - 1;
    }
    m_browser->setHtml(page.html);
    // A page without a title shows the file name instead.
    setWindowTitle(page.title.isEmpty() ? m_fileName : page.title);
    updateButtons();
}

void HelpViewer::showNotice(const QString &sentence)
{
    m_history.clear();
    m_historyIndex = -1;
    m_browser->setPlainText(sentence);
    setWindowTitle(m_fileName);
    updateButtons();
}

void HelpViewer::present()
{
    show();
    raise();
    activateWindow();
}

void HelpViewer::followLink(const QUrl &url)
{
    // An internal link such as "#calculator" has no scheme and no path, only a fragment. A
    // fragment that names no page does nothing.
    if (url.scheme().isEmpty() && url.path().isEmpty()) {
        if (const HelpPage *page = m_document.page(url.fragment()))
            showPage(*page);
        return;
    }
    Platform::openExternal(url);
}

void HelpViewer::goBack()
{
    if (m_historyIndex <= 0)
        return;
    // The index is moved before the lookup, and remember = false leaves the history list
    // untouched.
    if (const HelpPage *page = m_document.page(m_history.at(--m_historyIndex)))
        showPage(*page, false);
}

void HelpViewer::goForward()
{
    if (m_historyIndex + 1 >= m_history.size())
        return;
    if (const HelpPage *page = m_document.page(m_history.at(++m_historyIndex)))
        showPage(*page, false);
}

void HelpViewer::updateButtons()
{
    m_back->setEnabled(m_historyIndex > 0);
    // Forward is enabled only while the index stands before the last entry.
    m_forward->setEnabled(m_historyIndex >= 0 && m_historyIndex + 1 < m_history.size());
    m_home->setEnabled(m_document.contents() != nullptr);
}

void HelpViewer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // QKeySequence::Back and Forward follow the platform's own keys for moving through history.
    if (event->matches(QKeySequence::Back)) {
        goBack();
        return;
    }
    if (event->matches(QKeySequence::Forward)) {
        goForward();
        return;
    }
    QWidget::keyPressEvent(event);
}
