#pragma once

#include "localisation/languagetexts.h"

#include <QDialog>

#include <optional>
#include <string>

class CalcSession;
class Help;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
struct CalcKey;

// The calculator: an expression field that the keypad writes words such as
// "sin" into, a result field, the angle unit and the memory. The dialog is
// made for each opening; what it computes and remembers lives in the
// session of the run.
class CalculatorWindow : public QDialog
{
    Q_OBJECT

public:
    // The session holds what the calculator remembers between openings.
    CalculatorWindow(QWidget *owner, CalcSession &session, const LanguageTexts &texts, Help &help);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createFields();
    void createKeypad();
    void createKey(const CalcKey &key);
    void createKeys();
    void nameControls();

    void onActivated();
    void onAngleUnitClicked();
    void showHelp();
    void onKeyClicked(const CalcKey &key);

    void evaluate(const QString &expression);
    void deleteLastCharacter();
    void showMemory(const std::optional<std::string> &text);

    CalcSession &m_session;
    LanguageTexts m_texts;
    Help &m_help;
    QLineEdit *m_expression = nullptr;
    QLineEdit *m_result = nullptr;
    QLabel *m_angleUnitLabel = nullptr;
    QFrame *m_keypadBevel = nullptr;
    QLabel *m_memoryLabel = nullptr;
    QToolButton *m_degreesButton = nullptr;
    QToolButton *m_radiansButton = nullptr;
};
