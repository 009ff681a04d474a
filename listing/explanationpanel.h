#pragma once

#include <QTextBrowser>

// The panel that says where the marked entry stands and why, in the upper
// part of the window beside the labels, clear of the listing. It shows the
// lines of rich text it is given on the listing's black, and scrolls when
// they need more room than it has; screen readers hear the same lines in
// plain words, colours by their names.
class ExplanationPanel : public QTextBrowser
{
    Q_OBJECT

public:
    explicit ExplanationPanel(QWidget *window);

    void showLines(const QStringList &richLines, const QStringList &plainLines);
};
