#pragma once

#include "common/childform.h"
#include "practicerun.h"
#include "smallcase.h"
#include "typedlist.h"

#include <QFont>

#include <array>
#include <optional>

class PictureCommands;
class PracticeHost;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;

// Practice: exercises made from a kind and its numbers, one at a time, each
// answer checked exactly and a wrong one explained by the error that gives
// it. The student chooses the kinds, the level and how many exercises, or
// types a class code for the session the teacher gave; or types a problem
// of their own. After a wrong answer the feedback comes in three steps, one
// at each request: the error's name and a question that mends it; a small
// case listed grouped, which Show me lists in the listing windows; the
// worked formula with the count. A small case's whole list may be typed
// and checked. For the teacher: the sheet of a code with its answer key,
// printed or saved as PDF, and the session's answers saved as CSV.
//
// The window reads its inputs, asks PracticeRun and the practice core, and
// shows what they return; verdicts and feedback are announced to screen
// readers as they appear.
class PracticeWindow : public ChildForm
{
    Q_OBJECT

public:
    static constexpr int HelpTopic = 705;

    PracticeWindow(ChildHost &host, PracticeHost &practiceHost);
    ~PracticeWindow() override;

    // The student's own problem, as the guide hands it over: the exercise
    // shown, the caret in the answer field.
    void checkAnswerOf(const Practice::Exercise &exercise);

    const Practice::PracticeRun &run() const { return m_run; }

public slots:
    void startSession();
    void startFromCode();
    void startOwnProblem();
    void checkAnswer();
    void showNextStep();
    void nextExercise();
    void checkTypedList();
    void showMe();
    void saveSessionCsv();
    void printSheet();
    void saveSheetPdf();

protected:
    void changeEvent(QEvent *event) override;

private:
    void createSessionBox();
    void createOwnProblemBox();
    void createExerciseBox();
    void createTypedListRow(QVBoxLayout *layout);
    void createTeacherRow(QVBoxLayout *layout);
    void createKeys();
    void retranslate();
    void applyZoom();

    void showExercise();
    void showSummary();
    void showSteps();
    void updateOwnFields();
    void updateTeacherCommands();
    // Shows a label with its text and tells screen readers of it; an empty
    // text hides the label. A verdict is told each time, even when it reads
    // as the last one did; a step of the feedback only when it changes.
    enum class Repeat { Always, OnlyWhenChanged };
    void announce(QLabel *label, const QString &text, Repeat repeat = Repeat::Always);
    QLocale numberLocale() const;
    // Asks for a file name with the save dialog; empty when cancelled.
    QString askFileName(const QString &caption, const QString &filter, const QString &suffix,
                        const QString &suggested);
    void tellFailure(const std::optional<QString> &error);

    PracticeHost &m_practiceHost;
    Practice::PracticeRun m_run;
    // The second step's case, made when it is first shown.
    std::optional<Practice::Exercise> m_smallCase;
    std::optional<Practice::GroupedCase> m_groupedCase;

    PictureCommands *m_commands = nullptr;
    QFont m_baseFont;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;

    QGroupBox *m_sessionBox = nullptr;
    std::array<QCheckBox *, Practice::ModelCount> m_models {};
    QLabel *m_levelLabel = nullptr;
    QComboBox *m_level = nullptr;
    QLabel *m_countLabel = nullptr;
    QSpinBox *m_count = nullptr;
    QPushButton *m_start = nullptr;
    QLabel *m_codeLabel = nullptr;
    QLineEdit *m_code = nullptr;
    QPushButton *m_startFromCode = nullptr;

    QGroupBox *m_ownBox = nullptr;
    QLabel *m_ownModelLabel = nullptr;
    QComboBox *m_ownModel = nullptr;
    QLabel *m_ownNLabel = nullptr;
    QSpinBox *m_ownN = nullptr;
    QLabel *m_ownKLabel = nullptr;
    QSpinBox *m_ownK = nullptr;
    QLabel *m_ownWordLabel = nullptr;
    QLineEdit *m_ownWord = nullptr;
    QPushButton *m_startOwn = nullptr;

    QGroupBox *m_exerciseBox = nullptr;
    QLabel *m_progress = nullptr;
    QLabel *m_exerciseText = nullptr;
    QLabel *m_answerLabel = nullptr;
    QLineEdit *m_answer = nullptr;
    QPushButton *m_check = nullptr;
    QLabel *m_verdict = nullptr;
    QLabel *m_feedback = nullptr;
    QPushButton *m_nextStep = nullptr;
    QLabel *m_errorName = nullptr;
    QLabel *m_mendingQuestion = nullptr;
    QLabel *m_smallCaseText = nullptr;
    QPushButton *m_showMe = nullptr;
    QLabel *m_workedFormula = nullptr;
    QPushButton *m_nextExercise = nullptr;
    QLabel *m_typedListLabel = nullptr;
    QLineEdit *m_typedList = nullptr;
    QPushButton *m_checkList = nullptr;
    QLabel *m_listResult = nullptr;

    QLabel *m_summary = nullptr;
    QPushButton *m_saveCsv = nullptr;
    QPushButton *m_printSheet = nullptr;
    QPushButton *m_saveSheet = nullptr;
    QPushButton *m_help = nullptr;
};
