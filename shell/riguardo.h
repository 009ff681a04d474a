#pragma once

#include "common/dialogs.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolButton;

// The about box: the program's name, its author, the translation credit, a
// memo about the program and a link to the author's site.
class Tinfo : public SmallDialog
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 413;
    static constexpr int ClientHeight = 332;
    static constexpr int MemoLines = 82;

    explicit Tinfo(QWidget *owner);

public slots:
    void Label2Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // FormMouseMove and FormMouseDown: the pointer on the box's own
    // background, or a press on it or on a panel.
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void FormCreate();
    QStringList memoLines() const;
    void setLinkUnderlined(bool underlined);

    QFrame *Panel1 = nullptr;
    QLabel *ProgramIcon = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QFrame *Panel2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label4 = nullptr;
};
