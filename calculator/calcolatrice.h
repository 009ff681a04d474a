/*
 * Declares the calculator dialog, whose only member is its constructor.
 */
#pragma once

#include <QDialog>

// The calculator.
class TCalcola : public QDialog
{
    Q_OBJECT

public:
    explicit TCalcola(QWidget *owner);
};
