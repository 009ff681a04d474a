#pragma once

#include "childhost.h"

#include <QWidget>

class QAction;
class QMenu;

// The behaviour both child windows share with the frame and with each other.
// A child tells the frame of its opening, hides the frame's background
// picture when shown, and on closing tells the frame, is destroyed and lets
// the frame show the picture again if no child is left.
// Each has a help topic and a tool-tip switch of its own, which starts as the
// frame's choice and is flipped from its pop-up menu.
class ChildForm : public QWidget
{
    Q_OBJECT

public:
    ChildForm(ChildHost &host, int helpTopic, ChildFrame frame = ChildFrame::Sizeable);

    ChildHost &host() const { return m_host; }
    // The texts of the current language, read at the moment of use.
    LanguageTexts texts() const { return m_host.texts(); }
    const ChildMetrics &metrics() const { return m_host.metrics(); }
    bool showsHints() const { return m_showHints; }

public slots:
    // The help button: the window's help topic.
    void showHelp();
    // The pop-up menu's item: flips the window's own tool-tip switch.
    void toggleHints();

protected:
    // The pop-up menu `PopupMenu1` with its item `mostra`, owned by `owner`.
    QMenu *createHintsMenu(QWidget *owner);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    ChildHost &m_host;
    int m_helpTopic;
    bool m_showHints;
    QAction *m_hintsItem = nullptr;
};
