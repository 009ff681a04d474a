#pragma once

#include "generation.h"
#include "ranking.h"
#include "typedinput.h"

#include <QDialog>
#include <QLocale>

class QLabel;
class QLineEdit;
class QRadioButton;

// Asks for an entry of the whole list: its position, or the grouping typed
// in the window's symbols. A text that breaks a rule is answered in the
// dialog with the rule it breaks, and the dialog stays open.
class GoToDialog : public QDialog
{
    Q_OBJECT

public:
    GoToDialog(QWidget *owner, const GroupingRanker &ranker, ElementSet elements, const QLocale &numbers);

    // The position asked for, once accepted.
    std::int64_t position() const { return m_position; }

public slots:
    void accept() override;

private:
    void followTyping(const QString &text);
    QString symbolsText() const;
    QString faultText(const ParsedPosition &parsed) const;
    QString faultText(const ParsedGrouping &parsed) const;
    void showFault(const QString &text);

    const GroupingRanker &m_ranker;
    GenerationSetup m_setup;
    QLocale m_numbers;
    QLineEdit *m_text = nullptr;
    QRadioButton *m_byPosition = nullptr;
    QRadioButton *m_byGrouping = nullptr;
    QLabel *m_fault = nullptr;
    std::int64_t m_position = 0;
};
