#pragma once

#include "helpdocument.h"
#include "localisation/texttables.h"

#include <QList>
#include <QWidget>

#include <cstdint>

class HelpPageDocument;
class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;
class QUrl;

// Shows the pages of a help file, with back, forward and contents buttons
// and a search through all its pages. Esc closes it; a new request reopens
// it at the page asked for.
class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // The language of the viewer's own words, a column of the text tables;
    // a loaded language gets the English ones.
    void setLanguage(std::uint8_t language) { m_language = language; }

    void openContents(const QString &fileName);
    void openTopic(const QString &fileName, int contextNumber);
    // Shows the pages that hold every word of the query.
    void search(const QString &query);

    // The id of the page shown; empty when search results or a notice are
    // shown instead.
    QString currentPageId() const;
    QString shownText() const;
    // The line under the page: why a link was not opened, or why the page
    // is shown only in part; empty (and hidden) otherwise.
    QString statusText() const;
    // The parts of the page marked as found by the search that led to it.
    QStringList highlightedTexts() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A place in the history: a page, marked with the words of the search
    // it was reached from, or (no page) the results of a search.
    struct Place
    {
        QString pageId;
        QString query;
    };

    bool load(const QString &fileName);
    void showProblem(HelpDocument::Problem problem);
    void go(const Place &place);
    bool showPlace(const Place &place);
    void showResults(const QString &query);
    void highlight(const QString &query);
    void showNotice(const QString &sentence);
    void applyTexts();
    void present();
    void followLink(const QUrl &url);
    void showStatus(const QString &sentence);
    void goBack();
    void goForward();
    void goToContents();
    void updateButtons();

    QTextBrowser *m_browser;
    HelpPageDocument *m_page;
    QLabel *m_status;
    QToolButton *m_back;
    QToolButton *m_forward;
    QToolButton *m_home;
    QLineEdit *m_search;
    QString m_fileName;
    HelpDocument m_document;
    QList<Place> m_history;
    int m_historyIndex = -1;
    std::uint8_t m_language = Language::English;
};
