#pragma once

#include "questions.h"

#include <QDialog>

#include <array>

class GuideHost;
class OutcomePanel;
class QComboBox;
class QCommandLinkButton;
class QLabel;
class QPushButton;
class QStackedWidget;

// "Which kind is it?": asks the questions that lead from a word problem to
// its kind one at a time, each answer with an example, and shows where they
// lead (OutcomePanel). A worked problem fills the answers at once.
//
// A window of its own beside the frame rather than a child inside it: it
// stays in view while the combinatorics window it opens fills the frame, so
// that the student sees the question and its list together.
class GuideWindow : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpTopic = 704;

    GuideWindow(GuideHost &host, QWidget *owner);

    const Guide::Questionnaire &questionnaire() const { return m_questionnaire; }

public slots:
    // The first or the second answer offered to the current question.
    void answerWith(int offered);
    void back();
    void startAgain();
    // 0 is the user's own problem; 1 onwards the worked problems in order.
    void chooseProblem(int index);
    void showHelp();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createProblemChooser();
    void createQuestionPage();
    void createButtons();
    void retranslate();
    void showProgress();
    void showQuestion(Guide::Question question);
    void focusFirstStop();
    void growToFit();
    void placeBesideTheList();

    GuideHost &m_host;
    Guide::Questionnaire m_questionnaire;

    QLabel *m_problemLabel = nullptr;
    QComboBox *m_problems = nullptr;
    QLabel *m_problemText = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_questionPage = nullptr;
    QLabel *m_step = nullptr;
    QLabel *m_question = nullptr;
    QLabel *m_swapTest = nullptr;
    std::array<QCommandLinkButton *, 2> m_answers {};
    QLabel *m_answersSoFar = nullptr;
    OutcomePanel *m_outcome = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_startAgain = nullptr;
    QPushButton *m_help = nullptr;
    QPushButton *m_close = nullptr;
    bool m_placed = false;
};
