#pragma once

#include "helpdocument.h"

#include <QStringList>
#include <QWidget>

class QTextBrowser;
class QToolButton;
class QUrl;

// Shows the pages of a help file, with back, forward and contents buttons.
// Esc closes it; a new request reopens it at the page asked for.
class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    explicit HelpViewer(QWidget *parent = nullptr);

    void openContents(const QString &fileName);
    void openTopic(const QString &fileName, int contextNumber);

    // The id of the page shown, empty when a notice is shown instead.
    QString currentPageId() const;
    QString shownText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool load(const QString &fileName);
    void showPage(const HelpPage &page, bool remember = true);
    void showNotice(const QString &sentence);
    void present();
    void followLink(const QUrl &url);
    void goBack();
    void goForward();
    void updateButtons();

    QTextBrowser *m_browser;
    QToolButton *m_back;
    QToolButton *m_forward;
    QToolButton *m_home;
    QString m_fileName;
    HelpDocument m_document;
    QStringList m_history;
    int m_historyIndex = -1;
};
