#pragma once

#include "common/dialogs.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolButton;

// The about box: the program's name, its author, the translation credit, a
// memo about the program and a link to the author's site.
class AboutBox : public SmallDialog
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 413;
    static constexpr int ClientHeight = 332;
    static constexpr int MemoLines = 82;

    explicit AboutBox(QWidget *owner);

public slots:
    void openSite();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // FormMouseMove and FormMouseDown: the pointer on the box's own
    // background, or a press on it or on a panel.
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void fillTexts();
    QStringList memoLines() const;
    void setLinkUnderlined(bool underlined);

    QFrame *m_namePanel = nullptr;
    QLabel *m_programIcon = nullptr;
    QLabel *m_productName = nullptr;
    QLabel *m_authorName = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QToolButton *m_twoStateButton = nullptr;
    QFrame *m_linkPanel = nullptr;
    QLabel *m_translationCredit = nullptr;
    QLabel *m_siteLeadIn = nullptr;
    QLabel *m_siteLink = nullptr;
    QLabel *m_siteDescription = nullptr;
};
