#pragma once

#include "typedposition.h"

#include <QDialog>
#include <QLocale>

class ListingSource;
class QLabel;
class QLineEdit;
class QRadioButton;

// Asks for an entry of a whole list: its position, or the entry typed in
// the list's symbols. A text that breaks a rule is answered in the dialog
// with the rule it breaks, and the dialog stays open.
class GoToDialog : public QDialog
{
    Q_OBJECT

public:
    GoToDialog(QWidget *owner, const ListingSource &source, const QLocale &numbers);

    // The position asked for, once accepted.
    std::int64_t position() const { return m_position; }

public slots:
    void accept() override;

private:
    void followTyping(const QString &text);
    QString faultText(const ParsedPosition &parsed) const;
    void showFault(const QString &text);

    const ListingSource &m_source;
    QLocale m_numbers;
    QLineEdit *m_text = nullptr;
    QRadioButton *m_byPosition = nullptr;
    QRadioButton *m_byEntry = nullptr;
    QLabel *m_fault = nullptr;
    std::int64_t m_position = 0;
};
