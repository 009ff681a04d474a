/*
 * Shows the guide as a dialog: a combo box of worked problems above a stack of two pages, one for
 * the current question with its two answer buttons and one for the outcome panel. All progress
 * lives in m_questionnaire. Each answer, Back, Start again and a chosen problem change it, then
 * call showProgress, which picks the page by whether the questionnaire has an outcome, and then
 * focusFirstStop. The texts are set in retranslate, at construction and on each language change.
 * The window places itself once, at its frame's lower right, when first shown, and grows upward
 * whenever its layout asks for more height.
 */
#include "guidewindow.h"

#include "common/focusframe.h"
#include "common/help.h"
#include "common/plaintext.h"
#include "guidehost.h"
#include "guidetexts.h"
#include "lettercounts.h"
#include "outcomepanel.h"
#include "problems.h"

#include <QComboBox>
#include <QCommandLinkButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using Guide::Answer;
using Guide::Question;

using PlainText::wrappedLabel;

namespace {

// Wide enough for a question on two or three lines; the window grows with
// the longer texts of some languages.
constexpr int MinimumWidth = 520;
// Between the guide and the frame's right edge and its status bars.
constexpr int FrameMargin = 48;

QPushButton *pushButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    // With auto-default off, a focused push button does not become the dialog's default, so Return
    // does not press it.
    button->setAutoDefault(false);
    return button;
}

} // namespace

GuideWindow::GuideWindow(GuideHost &host, QWidget *owner)
    : QDialog(owner)
    , m_host(host)
{
    setObjectName(QStringLiteral("guideWindow"));
    setMinimumWidth(MinimumWidth);
    auto *layout = new QVBoxLayout(this);
    createProblemChooser();
    createQuestionPage();
    m_outcome = new OutcomePanel(host, this);
    m_outcome->setObjectName(QStringLiteral("outcomePage"));
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->addWidget(m_questionPage);
    m_pages->addWidget(m_outcome);
    auto *problemRow = new QHBoxLayout;
    problemRow->addWidget(m_problemLabel);
    problemRow->addWidget(m_problems, 1);
    layout->addLayout(problemRow);
    layout->addWidget(m_problemText);
    layout->addWidget(m_pages, 1);
    // Comes after the pages are added, because it appends its row to this same layout, below them.
    createButtons();

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &GuideWindow::showHelp);
    new FocusFrame(this);
    // retranslate fills every text, and through showProgress the first question, before focus
    // moves to the first answer.
    retranslate();
    focusFirstStop();
}

void GuideWindow::createProblemChooser()
{
    m_problemLabel = new QLabel(this);
    m_problems = new QComboBox(this);
    m_problems->setObjectName(QStringLiteral("problems"));
    // Item 0 carries no data and stands for the student's own problem; the items after it carry a
    // ProblemId as an int, which retranslate and chooseProblem read back.
    m_problems->addItem(QString());
    for (const Guide::Problem &problem : Guide::workedProblems())
        m_problems->addItem(QString(), int(problem.id));
    m_problemLabel->setBuddy(m_problems);
    m_problemText = wrappedLabel(this, "problemText");
    m_problemText->hide();
    // activated fires only on a user's choice, not on setCurrentIndex, so chooseProblem and
    // startAgain can set the index without calling chooseProblem again.
    connect(m_problems, &QComboBox::activated, this, &GuideWindow::chooseProblem);
}

void GuideWindow::createQuestionPage()
{
    m_questionPage = new QWidget(this);
    m_questionPage->setObjectName(QStringLiteral("questionPage"));
    auto *layout = new QVBoxLayout(m_questionPage);
    layout->setContentsMargins(0, 0, 0, 0);
    m_step = wrappedLabel(m_questionPage, "step");
    m_question = wrappedLabel(m_questionPage, "question");
    QFont questionFont = m_question->font();
    questionFont.setBold(true);
    m_question->setFont(questionFont);
    m_swapTest = wrappedLabel(m_questionPage, "swapTest");
    for (QWidget *part : {m_step, m_question, m_swapTest})
        layout->addWidget(part);
    // Each button captures its own index, the position that answerWith looks up in answersTo.
    for (std::size_t offered = 0; offered < m_answers.size(); ++offered) {
        auto *button = new QCommandLinkButton(m_questionPage);
        button->setObjectName(offered == 0 ? QStringLiteral("firstAnswer") : QStringLiteral("secondAnswer"));
        button->setAutoDefault(false);
        connect(button, &QCommandLinkButton::clicked, this, [this, offered] { answerWith(int(offered)); });
        layout->addWidget(button);
        m_answers[offered] = button;
    }
    m_answersSoFar = wrappedLabel(m_questionPage, "answersSoFar");
    layout->addWidget(m_answersSoFar);
    layout->addStretch();
}

void GuideWindow::createButtons()
{
    m_back = pushButton(this, "back");
    m_startAgain = pushButton(this, "startAgain");
    m_help = pushButton(this, "help");
    m_close = pushButton(this, "close");
    connect(m_back, &QPushButton::clicked, this, &GuideWindow::back);
    connect(m_startAgain, &QPushButton::clicked, this, &GuideWindow::startAgain);
    connect(m_help, &QPushButton::clicked, this, &GuideWindow::showHelp);
    connect(m_close, &QPushButton::clicked, this, &GuideWindow::close);
    auto *row = new QHBoxLayout;
    row->addWidget(m_back);
    row->addWidget(m_startAgain);
    row->addStretch();
    row->addWidget(m_help);
    row->addWidget(m_close);
    // The cast depends on the constructor having set a QVBoxLayout on the dialog before this call.
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

void GuideWindow::retranslate()
{
    setWindowTitle(tr("Which kind is it?"));
    m_problemLabel->setText(tr("&Worked problem:"));
    m_problems->setItemText(0, tr("Your own problem"));
    for (int index = 1; index < m_problems->count(); ++index)
        m_problems->setItemText(index, GuideTexts::problemTitle(Guide::ProblemId(m_problems->itemData(index).toInt())));
    m_problems->setAccessibleName(tr("Worked problem"));
    // The wording is refreshed only while a worked problem is chosen; under index 0 it stays
    // hidden.
    if (m_problems->currentIndex() > 0)
        m_problemText->setText(GuideTexts::problemWording(Guide::ProblemId(m_problems->currentData().toInt())));
    m_back->setText(tr("&Back"));
    m_startAgain->setText(tr("&Start again"));
    m_help->setText(tr("&Help"));
    m_close->setText(tr("&Close"));
    showProgress();
}

// The outcome and the notes under it are taller than a question, and a
// count of a hundred digits wraps: the window grows to show every line
// rather than squeeze them. It grows upwards, keeping the place it opened
// at above the frame's status bars, and stays within the screen.
bool GuideWindow::event(QEvent *event)
{
    // The dialog handles the event first, so the layout's size hints are up to date when growToFit
    // reads them.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest)
        growToFit();
    return handled;
}

void GuideWindow::growToFit()
{
    const QRect available = screen()->availableGeometry();
    const int frameHeight = frameGeometry().height() - height();
    // The height wanted at the current width, capped at the screen's height less the title bar and
    // borders: with 1000 available and a frame of 30, at most 970.
    const int needed = std::min(layout()->totalHeightForWidth(width()), available.height() - frameHeight);
    // It only grows: shorter content leaves the window at its current height.
    if (needed <= height())
        return;
    // The bottom edge, clipped to the screen, is kept and the top moves up, but never above the
    // screen: with the bottom at 900 and a new outer height of 600, the top goes to 301.
    const int bottom = std::min(frameGeometry().bottom(), available.bottom());
    resize(width(), needed);
    move(x(), std::max(available.top(), bottom - frameGeometry().height() + 1));
}

void GuideWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Done at the first show only; later shows keep the window where it was left.
    if (!m_placed) {
        m_placed = true;
        placeBesideTheList();
    }
}

// The lists start at the top left of the frame: the guide opens at its
// lower right, where it hides the least of them.
void GuideWindow::placeBesideTheList()
{
    QWidget *frame = parentWidget();
    if (!frame)
        return;
    // Clipped to the screen, so a frame lying partly off the screen cannot place the guide off it.
    const QRect area = frame->geometry().intersected(screen()->availableGeometry());
    const QSize outer = frameGeometry().size();
    // The right and bottom edges sit FrameMargin inside the area, but the window never starts left
    // of it or above it: an area 1280 wide and a guide 600 wide give x = 1279 − 600 − 48 + 1 =
    // 632.
    move(std::max(area.left(), area.right() - outer.width() - FrameMargin + 1),
         std::max(area.top(), area.bottom() - outer.height() - FrameMargin + 1));
}

void GuideWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// The next question, or the outcome once the answers lead to one.
void GuideWindow::showProgress()
{
    if (const auto outcome = m_questionnaire.outcome()) {
        m_outcome->showOutcome(*outcome, m_questionnaire.path());
        m_pages->setCurrentWidget(m_outcome);
    } else {
        // Relies on the questionnaire having a current question whenever it has no outcome.
        showQuestion(*m_questionnaire.currentQuestion());
        m_pages->setCurrentWidget(m_questionPage);
    }
    const bool answered = !m_questionnaire.path().empty();
    // Back needs an answer to undo. Start again is also enabled while a worked problem is chosen,
    // because it resets the chooser as well.
    m_back->setEnabled(answered);
    m_startAgain->setEnabled(answered || m_problems->currentIndex() > 0);
}

void GuideWindow::showQuestion(Question question)
{
    m_step->setText(tr("Question %1").arg(m_questionnaire.path().size() + 1));
    m_question->setText(GuideTexts::question(question));
    m_swapTest->setText(GuideTexts::swapTest());
    m_swapTest->setVisible(question == Question::Order);
    const std::array<Answer, 2> offered = Guide::answersTo(question);
    for (std::size_t i = 0; i < offered.size(); ++i) {
        QCommandLinkButton *button = m_answers[i];
        // "&1" and "&2" make Alt+1 and Alt+2 the mnemonics of the two answers.
        button->setText(QStringLiteral("&%1  %2").arg(i + 1).arg(GuideTexts::answer(offered[i])));
        button->setDescription(GuideTexts::example(offered[i]));
        button->setProperty("answer", int(offered[i]));
        button->setAccessibleName(GuideTexts::answer(offered[i]));
        // The accessible description joins the question and the example, so the focused button
        // alone carries both.
        button->setAccessibleDescription(GuideTexts::question(question) + QLatin1Char(' ')
                                         + GuideTexts::example(offered[i]));
    }
    const auto &path = m_questionnaire.path();
    m_answersSoFar->setText(path.empty() ? QString()
                                         : tr("Your answers so far:") + QLatin1Char('\n') + GuideTexts::pathText(path));
    m_answersSoFar->setVisible(!path.empty());
}

void GuideWindow::focusFirstStop()
{
    QWidget *stop = m_answers[0];
    if (m_pages->currentWidget() == m_outcome)
        stop = m_outcome->firstStop() ? m_outcome->firstStop() : m_back;
    stop->setFocus();
}

void GuideWindow::answerWith(int offered)
{
    const auto question = m_questionnaire.currentQuestion();
    // Ignored once an outcome is shown, since there is then no current question, and for any index
    // other than 0 or 1.
    if (!question || offered < 0 || offered > 1)
        return;
    m_questionnaire.answer(Guide::answersTo(*question)[std::size_t(offered)]);
    showProgress();
    focusFirstStop();
}

void GuideWindow::back()
{
    m_questionnaire.back();
    showProgress();
    focusFirstStop();
}

void GuideWindow::startAgain()
{
    m_questionnaire.restart();
    m_problems->setCurrentIndex(0);
    m_problemText->hide();
    showProgress();
    focusFirstStop();
}

void GuideWindow::chooseProblem(int index)
{
    m_problems->setCurrentIndex(index);
    // Index 0, the student's own problem, or -1 for no item, resets everything the way Start again
    // does.
    if (index <= 0) {
        startAgain();
        return;
    }
    const Guide::Problem &problem = Guide::workedProblem(Guide::ProblemId(m_problems->itemData(index).toInt()));
    // answered replays the problem's stored answers, and the dereference relies on them forming a
    // valid path.
    m_questionnaire = *Guide::Questionnaire::answered(problem.answers);
    m_problemText->setText(GuideTexts::problemWording(problem.id));
    m_problemText->show();
    // The outcome first, so that the class is held in the range of its kind.
    showProgress();
    // Counted kinds get n and k. An anagram problem gets its letters: from its counts when it has
    // no word, otherwise from the word, which is held as UTF-8 bytes.
    if (problem.multiplicities.empty())
        m_outcome->setNumbers(problem.n, problem.k);
    else if (problem.word.empty())
        m_outcome->setLetters(countsText(problem.multiplicities));
    else
        m_outcome->setLetters(QString::fromUtf8(problem.word.data(), qsizetype(problem.word.size())));
}

void GuideWindow::showHelp()
{
    m_host.help().showTopic(HelpTopic);
}
