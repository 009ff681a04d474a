/*
 * Shows a help file's pages in a window of its own, in a QTextBrowser whose document is a
 * HelpPageDocument. Each page passes through HelpMarkup::bounded before it is set, and what was
 * left out is noted on a status line. The places shown are remembered in m_history at
 * m_historyIndex. A place is a page id with a query to mark, or a query alone for search results.
 * go, goBack, goForward and showNotice change that history and then call updateButtons.
 * openContents and openTopic load the file, show a place or a notice, and then present the window.
 */
#include "helpviewer.h"

#include "helpmarkup.h"
#include "helppagedocument.h"
#include "helpviewertexts.h"
#include "platform.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

QString text(const char *utf8)
{
    // The viewer's texts are read as UTF-8.
    return QString::fromUtf8(utf8);
}

// Pages name their parts with these classes; the rest is plain HTML.
const char *const StyleSheet = R"(
table { border-collapse: collapse; }
th { background-color: #e4e4f0; }
h1 { color: #000080; font-size: x-large; }
h2 { color: #000080; font-size: large; }
.formula { margin-top: 6px; margin-bottom: 6px; }
.groupings { font-family: monospace; font-weight: bold; color: #804000; }
.screen { font-family: monospace; background-color: #f0f0f0; }
.note { color: #404040; }
)";

// Links the desktop may open: web pages and e-mail addresses.
bool isExternalLink(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // An http or https link needs a host, so "http:foo" is refused. A mailto link needs an address
    // in its path.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return scheme == QLatin1String("mailto") && !url.path().isEmpty();
}

// "#id": a page of the help.
bool isPageLink(const QUrl &url)
{
    // Only a bare fragment passes. "page.html#id" has a path and is refused.
    return url.scheme().isEmpty() && url.authority().isEmpty() && url.path().isEmpty();
}

// A link as the status line names it: whole up to a length, then cut.
QString shownLink(const QUrl &url)
{
    constexpr qsizetype Longest = 100;
    const QString link = url.toDisplayString();
    // A link of 150 characters shows as its first 100 followed by an ellipsis.
    return link.size() <= Longest ? link : link.left(Longest) + QStringLiteral("…");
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

// m_page has m_browser as its parent and is deleted with it. The other widgets get their parent
// when the layouts below take them.
HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser)
    , m_page(new HelpPageDocument(m_browser))
    , m_status(new QLabel)
    , m_back(toolButton(QStyle::SP_ArrowBack, QStringLiteral("back")))
    , m_forward(toolButton(QStyle::SP_ArrowForward, QStringLiteral("forward")))
    , m_home(toolButton(QStyle::SP_DirHomeIcon, QStringLiteral("contents")))
    , m_search(new QLineEdit)
{
    setObjectName(QStringLiteral("helpViewer"));
    // An open viewer does not keep the program running after the frame closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_browser->setObjectName(QStringLiteral("page"));
    // The browser does not follow links itself: every click goes to followLink.
    m_browser->setOpenLinks(false);
    m_page->setDefaultStyleSheet(QString::fromLatin1(StyleSheet));
    // This is set before any page, since the engine applies the default style sheet when HTML is
    // set.
    m_page->setDefaultFont(m_browser->font());
    m_browser->setDocument(m_page);
    // Links and file names from the help file are shown as they are written.
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    // The line stays hidden until showStatus is given a sentence.
    m_status->hide();
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setClearButtonEnabled(true);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    connect(m_back, &QToolButton::clicked, this, &HelpViewer::goBack);
    connect(m_forward, &QToolButton::clicked, this, &HelpViewer::goForward);
    connect(m_home, &QToolButton::clicked, this, &HelpViewer::goToContents);
    connect(m_search, &QLineEdit::returnPressed, this, [this] { search(m_search->text()); });

    // The page itself takes Alt+arrows for a history of its own, which the
    // viewer does not use: these shortcuts come first.
    const auto shortcut = [this](const QKeySequence &keys, void (HelpViewer::*action)()) {
        new QShortcut(keys, this, this, action);
    };
    shortcut(QKeySequence::Back, &HelpViewer::goBack);
    shortcut(QKeySequence::Forward, &HelpViewer::goForward);
    shortcut(QKeySequence(Qt::ALT | Qt::Key_Home), &HelpViewer::goToContents);
    // The field's text is selected, so typing replaces the last query.
    new QShortcut(QKeySequence::Find, this, this, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_home);
    bar->addStretch();
    bar->addWidget(m_search, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_browser);
    layout->addWidget(m_status);
    setTabOrder(m_search, m_browser);
    resize(720, 620);
    // Back and forward start disabled, as nothing is shown yet.
    updateButtons();
}

void HelpViewer::openContents(const QString &fileName)
{
    // Opening the same file again keeps its history, and the contents page is added after the
    // current place.
    if (load(fileName))
        go({m_document.contents()->id, {}});
    else
        showProblem(m_document.problem());
    present();
}

void HelpViewer::openTopic(const QString &fileName, int contextNumber)
{
    // A context number with no page shows a notice naming it, which also clears the history.
    if (!load(fileName))
        showProblem(m_document.problem());
    else if (const HelpPage *page = m_document.pageForContext(contextNumber))
        go({page->id, {}});
    else
        showNotice(text(helpViewerTexts(m_language).missingTopic).arg(contextNumber));
    present();
}

void HelpViewer::search(const QString &query)
{
    // A query from which searchWords takes no word does nothing.
    if (m_document.isEmpty() || HelpDocument::searchWords(query).isEmpty())
        return;
    m_search->setText(query);
    // The empty page id is what showPlace takes to mean search results.
    go({{}, query.simplified()});
}

QString HelpViewer::currentPageId() const
{
    // The index is -1 while nothing is shown, as after a notice.
    if (m_historyIndex < 0)
        return {};
    return m_history.at(m_historyIndex).pageId;
}

QString HelpViewer::shownText() const
{
    return m_browser->toPlainText();
}

QString HelpViewer::statusText() const
{
    return m_status->text();
}

QStringList HelpViewer::highlightedTexts() const
{
    QStringList found;
    // The order is the one highlight set, by place on the page.
    for (const QTextEdit::ExtraSelection &selection : m_browser->extraSelections())
        found.append(selection.cursor.selectedText());
    return found;
}

bool HelpViewer::load(const QString &fileName)
{
    // A new file starts a new history. The same file is still read again, so changes on disk show.
    if (fileName != m_fileName) {
        m_history.clear();
        m_historyIndex = -1;
        m_fileName = fileName;
    }
    m_document = HelpDocument::read(fileName);
    // Pages may name pictures beside the help file. Setting the folder also empties the document's
    // store of resources.
    m_page->setResourceFolder(QFileInfo(fileName).absolutePath());
    return !m_document.isEmpty();
}

void HelpViewer::showProblem(HelpDocument::Problem problem)
{
    const HelpViewerTexts &texts = helpViewerTexts(m_language);
    switch (problem) {
    case HelpDocument::Problem::Unreadable:
        showNotice(text(texts.unreadableFile).arg(m_fileName));
        break;
    case HelpDocument::Problem::TooLarge:
        // Integer division gives the limit in whole MiB, rounded down.
        showNotice(text(texts.largeFile).arg(m_fileName).arg(HelpDocument::MaxFileSize / (1024 * 1024)));
        break;
    default:
        showNotice(text(texts.missingFile).arg(m_fileName));
        break;
    }
}

// Shows a new place and remembers it; the places after the current one are
// forgotten, as in a web browser.
void HelpViewer::go(const Place &place)
{
    // A page id the document does not have changes nothing, the history included.
    if (!showPlace(place))
        return;
    // With history [A, B, C] at index 0, going to D gives [A, D] at index 1.
    m_history = m_history.mid(0, m_historyIndex + 1);
    m_history.append(place);
    m_historyIndex = int(m_history.size()) - 1;
    updateButtons();
}

bool HelpViewer::showPlace(const Place &place)
{
    if (place.pageId.isEmpty()) {
        showResults(place.query);
        return true;
    }
    const HelpPage *page = m_document.page(place.pageId);
    if (!page)
        return false;
    const BoundedHtml shown = HelpMarkup::bounded(page->html);
    // startPage runs before setHtml, so this page's pictures are read against a fresh budget and
    // not served from the previous page's store.
    m_page->startPage();
    m_browser->setHtml(shown.html);
    // Laid out now, so that every picture is read and the note below is
    // known.
    m_page->size();
    // The marks come after setHtml, since they are positions in the new text.
    highlight(place.query);
    setWindowTitle(page->title.isEmpty() ? m_fileName : page->title);
    const HelpViewerTexts &texts = helpViewerTexts(m_language);
    QStringList notes;
    if (shown.flattened)
        notes.append(text(texts.flattenedPage));
    if (shown.shortened)
        notes.append(text(texts.shortenedPage));
    // Pictures past MaxPictures are dropped from the markup; pictures over the pixel budget are
    // dropped by the document.
    if (shown.picturesLeftOut || m_page->picturesLeftOut())
        notes.append(tr("Some pictures of this page are not shown: there are too many of them, or they are too "
                        "large."));
    // With no notes the sentence is empty, which hides the status line.
    showStatus(notes.join(QLatin1Char(' ')));
    return true;
}

void HelpViewer::showResults(const QString &query)
{
    const HelpViewerTexts &texts = helpViewerTexts(m_language);
    // The query is escaped here, where it enters HTML, so "<b>" shows as typed. The window title
    // takes it unescaped.
    const QString quoted = text(texts.quoted).arg(query.toHtmlEscaped());
    const QList<HelpSearchHit> hits = m_document.search(query);
    QString html = QStringLiteral("<h1>%1</h1>").arg(text(texts.resultsTitle).arg(quoted));
    if (hits.isEmpty()) {
        html += QStringLiteral("<p>%1</p>").arg(text(texts.noResults).arg(quoted));
    } else {
        html += QStringLiteral("<p>%1</p><ul>").arg(text(texts.resultsCount).arg(quoted).arg(hits.size()));
        for (const HelpSearchHit &hit : hits) {
            // Each hit links as "#id". Since the current place is then the results, followLink
            // passes the query on and the page opened keeps its marks.
            html += QStringLiteral("<li><a href=\"#%1\"><b>%2</b></a><br>%3</li>")
                        .arg(hit.page->id, hit.page->title.toHtmlEscaped(), hit.excerpt.toHtmlEscaped());
        }
        html += QStringLiteral("</ul>");
    }
    if (const HelpPage *contents = m_document.contents()) {
        html += QStringLiteral("<p><a href=\"#%1\">%2</a></p>")
                    .arg(contents->id, contents->title.toHtmlEscaped());
    }
    m_page->startPage();
    m_browser->setHtml(html);
    highlight(query);
    setWindowTitle(text(texts.resultsTitle).arg(query));
    showStatus({});
}

// Marks every place of the query's words on the page, whatever their case
// and accents, and brings the first into view.
void HelpViewer::highlight(const QString &query)
{
    QList<QTextEdit::ExtraSelection> selections;
    // Matches are found in the folded text, and their positions are used as positions in the
    // document.
    const QString folded = HelpDocument::foldForSearch(m_browser->document()->toPlainText());
    for (const QString &word : HelpDocument::searchWords(query)) {
        // The next search starts after each match, so "aa" in "aaa" is marked once.
        for (qsizetype at = folded.indexOf(word); at >= 0; at = folded.indexOf(word, at + word.size())) {
            QTextEdit::ExtraSelection selection;
            selection.cursor = QTextCursor(m_browser->document());
            selection.cursor.setPosition(int(at));
            selection.cursor.setPosition(int(at + word.size()), QTextCursor::KeepAnchor);
            selection.format.setBackground(QColor(255, 240, 120));
            selections.append(selection);
        }
    }
    // The words are searched one after another, so sorting puts the earliest mark on the page
    // first for the cursor below.
    std::sort(selections.begin(), selections.end(), [](const auto &a, const auto &b) {
        return a.cursor.position() < b.cursor.position();
    });
    m_browser->setExtraSelections(selections);
    QTextCursor start(m_browser->document());
    // With no match the cursor stays at the start, and the page shows from its top.
    if (!selections.isEmpty())
        start.setPosition(selections.first().cursor.anchor());
    m_browser->setTextCursor(start);
    m_browser->ensureCursorVisible();
}

void HelpViewer::showNotice(const QString &sentence)
{
    // The history is forgotten, so back cannot return to a page of a file that was not loaded.
    m_history.clear();
    m_historyIndex = -1;
    m_browser->setPlainText(sentence);
    setWindowTitle(m_fileName);
    showStatus({});
    updateButtons();
}

// The viewer outlives changes of language; its words follow them.
void HelpViewer::applyTexts()
{
    const HelpViewerTexts &texts = helpViewerTexts(m_language);
    m_back->setToolTip(text(texts.back));
    m_forward->setToolTip(text(texts.forward));
    m_home->setToolTip(text(texts.contents));
    m_search->setPlaceholderText(text(texts.searchField));
}

void HelpViewer::present()
{
    applyTexts();
    // A modal window (the calculator) would block a viewer that is not its
    // own, and one that stays on top would hide it.
    QWidget *modal = QApplication::activeModalWidget();
    // When the viewer itself is the modal window, it is treated as if there were none.
    if (modal == this)
        modal = nullptr;
    const bool onTop = modal && modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // Changing a window's flags hides it, so they are changed only when the wanted value differs.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // winId creates the native window, so windowHandle() below is not null.
    winId();
    // A null transient parent drops one set for an earlier modal window.
    windowHandle()->setTransientParent(modal ? modal->windowHandle() : nullptr);
    QWidget::show();
    raise();
    activateWindow();
    m_browser->setFocus(Qt::OtherFocusReason);
}

// Pages of the help are followed and web pages and e-mail addresses go to
// the desktop; any other link (a file, a program, a script) is refused.
void HelpViewer::followLink(const QUrl &url)
{
    if (isPageLink(url)) {
        // A page reached from search results keeps the search's marks.
        const bool fromResults = m_historyIndex >= 0 && currentPageId().isEmpty();
        go({url.fragment(), fromResults ? m_history.at(m_historyIndex).query : QString()});
    } else if (isExternalLink(url)) {
        Platform::openExternal(url);
    } else {
        // The refused link is only named on the status line; the page and history stay as they
        // were.
        showStatus(text(helpViewerTexts(m_language).refusedLink).arg(shownLink(url)));
    }
}

void HelpViewer::showStatus(const QString &sentence)
{
    m_status->setText(sentence);
    m_status->setVisible(!sentence.isEmpty());
}

void HelpViewer::goBack()
{
    if (m_historyIndex <= 0)
        return;
    // Back and forward move only the index; the history itself is kept.
    showPlace(m_history.at(--m_historyIndex));
    updateButtons();
}

void HelpViewer::goForward()
{
    if (m_historyIndex + 1 >= m_history.size())
        return;
    showPlace(m_history.at(++m_historyIndex));
    updateButtons();
}

void HelpViewer::goToContents()
{
    if (const HelpPage *contents = m_document.contents())
        go({contents->id, {}});
}

void HelpViewer::updateButtons()
{
    m_back->setEnabled(m_historyIndex > 0);
    m_forward->setEnabled(m_historyIndex >= 0 && m_historyIndex + 1 < m_history.size());
    m_home->setEnabled(m_document.contents() != nullptr);
    m_search->setEnabled(!m_document.isEmpty());
}

void HelpViewer::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
