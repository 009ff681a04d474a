#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The about box: the program's name, its author, the translation credit, a
// memo about the program and a link to the author's site.
class Tinfo : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 413;
    static constexpr int ClientHeight = 332;
    static constexpr int MemoLines = 82;

    explicit Tinfo(QWidget *owner);

    void setOkCursor(const QCursor &cursor);

public slots:
    void BitBtn1Click();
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
    QPushButton *BitBtn1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QFrame *Panel2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label4 = nullptr;
};
