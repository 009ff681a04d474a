#pragma once

#include <QDialog>

// The about box.
class Tinfo : public QDialog
{
    Q_OBJECT

public:
    explicit Tinfo(QWidget *owner);

    void setOkCursor(const QCursor &cursor);
};
