/*
 * The practice window builds a scrollable form with three boxes: one for a session (the models, a
 * level, an exercise count and a class code), one for a problem of the student's own, and the
 * exercise with its answer, staged feedback, typed list and summary, plus a row of teacher
 * commands. Each way to start, whether startSession, startFromCode or startOwnProblem through
 * checkAnswerOf, hands work to m_run, and showExercise then redraws everything from m_run's state.
 * checkAnswer and showNextStep move m_run on and call showSteps, which reveals the feedback in
 * three stages and keeps the small case it builds in m_smallCase and m_groupedCase until the next
 * answer or exercise resets them. Changing texts go through announce, so screen readers hear them.
 */
#include "practicewindow.h"

#include "classcode.h"
#include "common/focusframe.h"
#include "common/picturecommands.h"
#include "common/plaintext.h"
#include "common/safefile.h"
#include "common/translations.h"
#include "practicefeedback.h"
#include "practicehost.h"
#include "practicesheet.h"
#include "practicetexts.h"
#include "typedlist.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

using Practice::ErrorId;
using Practice::Exercise;
using Practice::Model;
using PlainText::wrappedLabel;

namespace {

// Auto-default is turned off so no button claims Enter for itself; Enter in each field is wired
// below to that field's own action.
QPushButton *pushButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// Only the bold property is set on the font, so the label's family and size still come from its
// parent, and applyZoom's font on m_content reaches these labels too.
QLabel *boldLabel(QWidget *parent, const char *name)
{
    QLabel *label = wrappedLabel(parent, name);
    QFont bold;
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The length is passed explicitly, so the conversion does not depend on a terminating zero.
QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// An empty or missing documents location gives a QFileInfo that is not a directory, and the home
// folder is used instead.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

// The order matters: every widget must exist before retranslate fills its text, and retranslate
// also calls showExercise. The font is zoomed after that, and focus goes to Start once the layout
// is complete.
PracticeWindow::PracticeWindow(ChildHost &host, PracticeHost &practiceHost)
    : ChildForm(host, HelpTopic)
    , m_practiceHost(practiceHost)
{
    setObjectName(QStringLiteral("practice"));
    setFocusPolicy(Qt::NoFocus);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_content = new QWidget(m_scroll);
    m_content->setObjectName(QStringLiteral("content"));
    // The unzoomed font is kept, so each zoom step is applied to this base and never to a font
    // that is already zoomed.
    m_baseFont = m_content->font();
    auto *layout = new QVBoxLayout(m_content);
    createSessionBox();
    createOwnProblemBox();
    createExerciseBox();
    auto *choices = new QHBoxLayout;
    // The stretch factors 3 and 2 give the session box three fifths of the width and the
    // own-problem box two fifths.
    choices->addWidget(m_sessionBox, 3);
    choices->addWidget(m_ownBox, 2);
    layout->addLayout(choices);
    layout->addWidget(m_exerciseBox);
    createTeacherRow(layout);
    layout->addStretch();
    m_scroll->setWidget(m_content);
    outer->addWidget(m_scroll);

    // The wheel over the scroll area zooms, and each zoom change refits the content's font through
    // applyZoom.
    m_commands = new PictureCommands(this, host.preferences());
    m_commands->zoomWithWheelOver(m_scroll);
    connect(m_commands, &PictureCommands::zoomChanged, this, &PracticeWindow::applyZoom);
    createKeys();
    new FocusFrame(this);
    retranslate();
    applyZoom();
    showExercise();
    m_start->setFocus();
}

PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::createSessionBox()
{
    m_sessionBox = new QGroupBox(m_content);
    m_sessionBox->setObjectName(QStringLiteral("sessionBox"));
    auto *layout = new QVBoxLayout(m_sessionBox);
    auto *models = new QGridLayout;
    // Three check boxes go in each grid row: model 4 lands in row 1, column 1. m_models is indexed
    // by the model's number.
    for (int model = 0; model < Practice::ModelCount; ++model) {
        auto *box = new QCheckBox(m_sessionBox);
        box->setObjectName(QStringLiteral("model%1").arg(model));
        box->setChecked(true);
        models->addWidget(box, model / 3, model % 3);
        m_models[std::size_t(model)] = box;
        // Start stays enabled only while at least one model is checked. Unchecking the last box
        // disables it, and checking any box enables it again.
        connect(box, &QCheckBox::toggled, this, [this] {
            m_start->setEnabled(std::any_of(m_models.begin(), m_models.end(),
                                            [](const QCheckBox *box) { return box->isChecked(); }));
        });
    }
    layout->addLayout(models);

    auto *row = new QHBoxLayout;
    m_levelLabel = new QLabel(m_sessionBox);
    m_level = new QComboBox(m_sessionBox);
    m_level->setObjectName(QStringLiteral("level"));
    // Each item's data is the level as an int. retranslate sets the texts by position, so index 0
    // must stay Small and index 1 Larger.
    m_level->addItem(QString(), int(Practice::Level::Small));
    m_level->addItem(QString(), int(Practice::Level::Larger));
    m_levelLabel->setBuddy(m_level);
    m_countLabel = new QLabel(m_sessionBox);
    m_count = new QSpinBox(m_sessionBox);
    m_count->setObjectName(QStringLiteral("exerciseCount"));
    // The spin box keeps the count between 1 and the session maximum, starting from the default.
    m_count->setRange(1, Practice::MaxSessionExercises);
    m_count->setValue(Practice::DefaultSessionExercises);
    m_countLabel->setBuddy(m_count);
    m_start = pushButton(m_sessionBox, "startSession");
    connect(m_start, &QPushButton::clicked, this, &PracticeWindow::startSession);
    for (QWidget *part : {static_cast<QWidget *>(m_levelLabel), static_cast<QWidget *>(m_level),
                          static_cast<QWidget *>(m_countLabel), static_cast<QWidget *>(m_count),
                          static_cast<QWidget *>(m_start)})
        row->addWidget(part);
    row->addStretch();
    layout->addLayout(row);

    auto *codeRow = new QHBoxLayout;
    m_codeLabel = new QLabel(m_sessionBox);
    m_code = new QLineEdit(m_sessionBox);
    m_code->setObjectName(QStringLiteral("classCode"));
    // A code longer than six characters can still be typed, and readClassCode judges its length
    // and reports WrongLength.
    m_code->setMaxLength(16);
    m_codeLabel->setBuddy(m_code);
    m_startFromCode = pushButton(m_sessionBox, "startFromCode");
    connect(m_startFromCode, &QPushButton::clicked, this, &PracticeWindow::startFromCode);
    // Enter in the code field does the same as the button.
    connect(m_code, &QLineEdit::returnPressed, this, &PracticeWindow::startFromCode);
    codeRow->addWidget(m_codeLabel);
    codeRow->addWidget(m_code);
    codeRow->addWidget(m_startFromCode);
    codeRow->addStretch();
    layout->addLayout(codeRow);
}

void PracticeWindow::createOwnProblemBox()
{
    m_ownBox = new QGroupBox(m_content);
    m_ownBox->setObjectName(QStringLiteral("ownProblemBox"));
    auto *form = new QFormLayout(m_ownBox);
    m_ownModel = new QComboBox(m_ownBox);
    m_ownModel->setObjectName(QStringLiteral("ownModel"));
    // Each item's data equals its index, which is the model number. updateOwnFields reads the
    // data, and checkAnswerOf selects by index, so the two must agree.
    for (int model = 0; model < Practice::ModelCount; ++model)
        m_ownModel->addItem(QString(), model);
    m_ownN = new QSpinBox(m_ownBox);
    m_ownN->setObjectName(QStringLiteral("ownN"));
    m_ownN->setRange(1, Practice::MaxOwnNumber);
    // The defaults 10 and 3 make C(10, 3) the problem offered first.
    m_ownN->setValue(10);
    m_ownK = new QSpinBox(m_ownBox);
    m_ownK->setObjectName(QStringLiteral("ownK"));
    m_ownK->setRange(1, Practice::MaxOwnNumber);
    m_ownK->setValue(3);
    m_ownWord = new QLineEdit(m_ownBox);
    m_ownWord->setObjectName(QStringLiteral("ownWord"));
    // A word may be as long as the largest own number, which the refusal message in
    // startOwnProblem quotes as its upper bound.
    m_ownWord->setMaxLength(Practice::MaxOwnNumber);
    m_ownModelLabel = new QLabel(m_ownBox);
    m_ownNLabel = new QLabel(m_ownBox);
    m_ownKLabel = new QLabel(m_ownBox);
    m_ownWordLabel = new QLabel(m_ownBox);
    form->addRow(m_ownModelLabel, m_ownModel);
    form->addRow(m_ownNLabel, m_ownN);
    form->addRow(m_ownKLabel, m_ownK);
    form->addRow(m_ownWordLabel, m_ownWord);
    m_ownModelLabel->setBuddy(m_ownModel);
    m_ownNLabel->setBuddy(m_ownN);
    m_ownKLabel->setBuddy(m_ownK);
    m_ownWordLabel->setBuddy(m_ownWord);
    m_startOwn = pushButton(m_ownBox, "startOwnProblem");
    form->addRow(m_startOwn);
    connect(m_startOwn, &QPushButton::clicked, this, &PracticeWindow::startOwnProblem);
    connect(m_ownWord, &QLineEdit::returnPressed, this, &PracticeWindow::startOwnProblem);
    // updateOwnFields runs on each change of kind, and once here so the first kind shown starts
    // with the right fields enabled.
    connect(m_ownModel, &QComboBox::currentIndexChanged, this, &PracticeWindow::updateOwnFields);
    updateOwnFields();
}

void PracticeWindow::createExerciseBox()
{
    m_exerciseBox = new QGroupBox(m_content);
    m_exerciseBox->setObjectName(QStringLiteral("exerciseBox"));
    auto *layout = new QVBoxLayout(m_exerciseBox);
    m_progress = wrappedLabel(m_exerciseBox, "progress");
    m_exerciseText = boldLabel(m_exerciseBox, "exerciseText");
    // The exercise text can be selected and copied with the mouse.
    m_exerciseText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_progress);
    layout->addWidget(m_exerciseText);

    auto *answerRow = new QHBoxLayout;
    m_answerLabel = new QLabel(m_exerciseBox);
    m_answer = new QLineEdit(m_exerciseBox);
    m_answer->setObjectName(QStringLiteral("answer"));
    m_answer->setMaxLength(Practice::MaxAnswerLength);
    m_answerLabel->setBuddy(m_answer);
    m_check = pushButton(m_exerciseBox, "check");
    connect(m_check, &QPushButton::clicked, this, &PracticeWindow::checkAnswer);
    connect(m_answer, &QLineEdit::returnPressed, this, &PracticeWindow::checkAnswer);
    answerRow->addWidget(m_answerLabel);
    answerRow->addWidget(m_answer, 1);
    answerRow->addWidget(m_check);
    layout->addLayout(answerRow);

    m_verdict = boldLabel(m_exerciseBox, "verdict");
    m_feedback = wrappedLabel(m_exerciseBox, "feedback");
    m_nextStep = pushButton(m_exerciseBox, "nextStep");
    connect(m_nextStep, &QPushButton::clicked, this, &PracticeWindow::showNextStep);
    m_errorName = boldLabel(m_exerciseBox, "errorName");
    m_mendingQuestion = wrappedLabel(m_exerciseBox, "mendingQuestion");
    m_smallCaseText = wrappedLabel(m_exerciseBox, "smallCase");
    m_smallCaseText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_showMe = pushButton(m_exerciseBox, "showMe");
    connect(m_showMe, &QPushButton::clicked, this, &PracticeWindow::showMe);
    m_workedFormula = wrappedLabel(m_exerciseBox, "workedFormula");
    m_workedFormula->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_nextExercise = pushButton(m_exerciseBox, "nextExercise");
    connect(m_nextExercise, &QPushButton::clicked, this, &PracticeWindow::nextExercise);
    // The feedback sits in reading order: verdict and message, then the error's heading, the
    // question, the small case, Show me, the worked formulas, and the buttons to move on.
    for (QWidget *part : {static_cast<QWidget *>(m_verdict), static_cast<QWidget *>(m_feedback),
                          static_cast<QWidget *>(m_errorName), static_cast<QWidget *>(m_mendingQuestion),
                          static_cast<QWidget *>(m_smallCaseText)})
        layout->addWidget(part);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_showMe);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(m_workedFormula);
    auto *moves = new QHBoxLayout;
    moves->addWidget(m_nextStep);
    moves->addWidget(m_nextExercise);
    moves->addStretch();
    layout->addLayout(moves);
    // The typed-list row comes after the buttons to move on, and the session summary comes last.
    createTypedListRow(layout);
    m_summary = wrappedLabel(m_exerciseBox, "summary");
    layout->addWidget(m_summary);
}

void PracticeWindow::createTypedListRow(QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    m_typedListLabel = new QLabel(m_exerciseBox);
    m_typedList = new QLineEdit(m_exerciseBox);
    m_typedList->setObjectName(QStringLiteral("typedList"));
    // The list field has its own length limit, separate from the answer's.
    m_typedList->setMaxLength(Practice::MaxTypedListText);
    m_typedListLabel->setBuddy(m_typedList);
    m_checkList = pushButton(m_exerciseBox, "checkList");
    connect(m_checkList, &QPushButton::clicked, this, &PracticeWindow::checkTypedList);
    connect(m_typedList, &QLineEdit::returnPressed, this, &PracticeWindow::checkTypedList);
    row->addWidget(m_typedListLabel);
    row->addWidget(m_typedList, 1);
    row->addWidget(m_checkList);
    layout->addLayout(row);
    m_listResult = wrappedLabel(m_exerciseBox, "listResult");
    layout->addWidget(m_listResult);
}

void PracticeWindow::createTeacherRow(QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    // These buttons belong to the content widget, outside the exercise box, so they stay in place
    // while the exercise parts are shown and hidden.
    m_saveCsv = pushButton(m_content, "saveSessionCsv");
    m_printSheet = pushButton(m_content, "printSheet");
    m_saveSheet = pushButton(m_content, "saveSheetPdf");
    m_help = pushButton(m_content, "help");
    connect(m_saveCsv, &QPushButton::clicked, this, &PracticeWindow::saveSessionCsv);
    connect(m_printSheet, &QPushButton::clicked, this, &PracticeWindow::printSheet);
    connect(m_saveSheet, &QPushButton::clicked, this, &PracticeWindow::saveSheetPdf);
    connect(m_help, &QPushButton::clicked, this, &PracticeWindow::showHelp);
    for (QPushButton *button : {m_saveCsv, m_printSheet, m_saveSheet})
        row->addWidget(button);
    row->addStretch();
    row->addWidget(m_help);
    layout->addLayout(row);
}

void PracticeWindow::createKeys()
{
    // With this context, F1 opens help only while the focus is inside this window or one of its
    // children.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WidgetWithChildrenShortcut);
    connect(help, &QShortcut::activated, this, &PracticeWindow::showHelp);
}

void PracticeWindow::changeEvent(QEvent *event)
{
    // A language change refills every text before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ChildForm::changeEvent(event);
}

// No mnemonics: Alt and a letter open the frame's menus in every language.
// Tab reaches every control, Enter checks what its field holds.
void PracticeWindow::retranslate()
{
    setWindowTitle(tr("Practice"));
    m_sessionBox->setTitle(tr("A session of exercises"));
    // The check boxes and the own-problem list both take their model names from PracticeTexts,
    // item by item in model order.
    for (int model = 0; model < Practice::ModelCount; ++model) {
        m_models[std::size_t(model)]->setText(PracticeTexts::modelName(Model(model)));
        m_ownModel->setItemText(model, PracticeTexts::modelName(Model(model)));
    }
    m_levelLabel->setText(tr("Level:"));
    // Items are renamed by position: 0 was added as Small and 1 as Larger.
    m_level->setItemText(0, tr("Small numbers, lists shown whole"));
    m_level->setItemText(1, tr("Larger numbers"));
    m_countLabel->setText(tr("Exercises:"));
    m_start->setText(tr("Start"));
    m_codeLabel->setText(tr("Class code:"));
    m_code->setPlaceholderText(tr("six letters or digits"));
    m_startFromCode->setText(tr("Start from the code"));
    m_ownBox->setTitle(tr("Your own problem"));
    m_ownModelLabel->setText(tr("Kind:"));
    m_ownNLabel->setText(tr("n:"));
    m_ownKLabel->setText(tr("k:"));
    m_ownWordLabel->setText(tr("Word or counts:"));
    m_ownWord->setPlaceholderText(tr("BANANA or 3 2 1"));
    m_ownN->setAccessibleName(tr("n"));
    m_ownK->setAccessibleName(tr("k"));
    m_startOwn->setText(tr("Check an answer of mine"));
    m_exerciseBox->setTitle(tr("Exercise"));
    m_answerLabel->setText(tr("Your answer:"));
    m_answer->setPlaceholderText(tr("a number, or an expression such as C(10, 3)"));
    m_check->setText(tr("Check"));
    m_nextStep->setText(tr("Why? Next step"));
    m_showMe->setText(tr("Show me"));
    m_nextExercise->setText(tr("Next exercise"));
    m_typedListLabel->setText(tr("Type the whole list:"));
    m_typedList->setPlaceholderText(tr("AB AC BC …"));
    m_checkList->setText(tr("Check the list"));
    m_saveCsv->setText(tr("Save the session as CSV…"));
    m_printSheet->setText(tr("Print the sheet…"));
    m_saveSheet->setText(tr("Save the sheet as PDF…"));
    m_help->setText(tr("Help"));
    // The exercise is redrawn in the new language. Because showExercise clears the answer, the
    // typed list and the verdict, a language change discards what was typed.
    showExercise();
}

void PracticeWindow::applyZoom()
{
    // The zoom turns the saved base font into the font for the whole content, and labels without
    // their own font inherit it.
    m_content->setFont(m_commands->zoom().font(m_baseFont));
}

QLocale PracticeWindow::numberLocale() const
{
    // Counts are grouped by the language chosen for the texts, not by the system's locale.
    return Translations::numberLocale(texts().language());
}

void PracticeWindow::updateOwnFields()
{
    // Anagrams use only the word field. The two permutation kinds use n alone, so k is disabled.
    // Every other kind uses both n and k.
    const Model model = Model(m_ownModel->currentData().toInt());
    const bool anagrams = model == Model::Anagrams;
    const bool classIsN = model == Model::Permutations || model == Model::PermutationsWithRepetition;
    m_ownN->setEnabled(!anagrams);
    m_ownK->setEnabled(!anagrams && !classIsN);
    m_ownWord->setEnabled(anagrams);
}

// A label's accessible name is its text: setting it tells screen readers,
// which read the label as it appears. A hidden label is emptied after it is
// hidden, so that nothing is read of it.
void PracticeWindow::announce(QLabel *label, const QString &text, Repeat repeat)
{
    // With OnlyWhenChanged, nothing is done when the text is the same and the label's visibility
    // already matches it, visible when the text is not empty and hidden when it is. Calls without
    // a repeat argument set the text again even when it is unchanged.
    if (repeat == Repeat::OnlyWhenChanged && label->text() == text && label->isVisibleTo(this) == !text.isEmpty())
        return;
    if (text.isEmpty())
        label->hide();
    else
        label->show();
    // The name first: the label then says nothing more of its new text.
    label->setAccessibleName(text);
    label->setText(text);
}

// ---------------------------------------------------------------------------
// Starting

void PracticeWindow::startSession()
{
    // Each checked model sets its bit: models 0 and 2 give 0b101, that is 5, kept in 16 bits.
    Practice::SessionSettings settings;
    settings.models = 0;
    for (int model = 0; model < Practice::ModelCount; ++model) {
        if (m_models[std::size_t(model)]->isChecked())
            settings.models = std::uint16_t(settings.models | (1u << model));
    }
    settings.level = Practice::Level(m_level->currentData().toInt());
    settings.exerciseCount = m_count->value();
    // The clock in milliseconds is reduced to a seed from 0 to MaxSessionSeed inclusive, the range
    // a class code can carry.
    settings.seed = int(QDateTime::currentMSecsSinceEpoch() % (Practice::MaxSessionSeed + 1));
    // Settings that fail isValid start nothing, and no message is shown.
    if (!Practice::isValid(settings))
        return;
    m_run.startSession(settings);
    // The code of the new session is written into the code field, so others can start the same
    // session from it.
    m_code->setText(QString::fromStdString(Practice::classCode(settings)));
    showExercise();
    m_answer->setFocus();
}

void PracticeWindow::startFromCode()
{
    // The text is read as UTF-32, so read.place counts characters. A fault at place 2 is reported
    // as character 3.
    const Practice::ReadClassCode read = Practice::readClassCode(m_code->text().toStdU32String());
    if (!read.ok()) {
        QString fault;
        switch (read.fault) {
        case Practice::ClassCodeFault::Empty:
            fault = tr("Type the class code your teacher gave you.");
            break;
        case Practice::ClassCodeFault::WrongLength:
            fault = tr("A class code has six letters or digits.");
            break;
        case Practice::ClassCodeFault::UnknownCharacter:
            fault = tr("Character %1 is not in class codes, which have the digits 2 to 9 and the letters but I "
                       "and O.")
                        .arg(read.place + 1);
            break;
        // NoModel and None get the same message; None is listed so that every fault gives a text.
        case Practice::ClassCodeFault::NoModel:
        case Practice::ClassCodeFault::None:
            fault = tr("This is not a class code.");
            break;
        }
        announce(m_feedback, fault);
        m_code->setFocus();
        return;
    }
    // The field is rewritten from the decoded settings. The session controls then take on those
    // settings, so the models, level and count shown are the ones in use.
    m_run.startSession(read.settings);
    m_code->setText(QString::fromStdString(Practice::classCode(read.settings)));
    for (int model = 0; model < Practice::ModelCount; ++model)
        m_models[std::size_t(model)]->setChecked(read.settings.chooses(Model(model)));
    // The level is selected by its data, not by its position in the list.
    m_level->setCurrentIndex(m_level->findData(int(read.settings.level)));
    m_count->setValue(read.settings.exerciseCount);
    showExercise();
    m_answer->setFocus();
}

void PracticeWindow::startOwnProblem()
{
    const Model model = Model(m_ownModel->currentData().toInt());
    std::optional<Exercise> exercise;
    if (model != Model::Anagrams) {
        exercise = Practice::makeExercise(model, m_ownN->value(), m_ownK->value());
    } else {
        // Whitespace is collapsed first. When every space-separated part is a whole number, the
        // text is counts: "3 2 1" gives {3, 2, 1}. Anything else, such as "BANANA", "3 A" or an
        // empty field, goes down the word path.
        const QString typed = m_ownWord->text().simplified();
        QList<int> counts;
        bool numbers = !typed.isEmpty();
        for (const QString &part : typed.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool ok = false;
            counts << part.toInt(&ok);
            numbers = numbers && ok;
        }
        if (numbers) {
            const std::vector<int> multiplicities(counts.begin(), counts.end());
            exercise = Practice::makeCountsExercise(multiplicities);
        } else {
            // toStdString gives UTF-8, the encoding fromUtf8 reads back in checkAnswerOf.
            exercise = Practice::makeWordExercise(typed.toStdString());
        }
    }
    // No exercise could be made, so the message names the limits for the kind chosen, and nothing
    // in the run changes.
    if (!exercise) {
        announce(m_feedback, model == Model::Anagrams
                                 ? tr("Type a word of 2 to %1 letters A to Z, or how many times each letter comes.")
                                       .arg(Practice::MaxOwnNumber)
                                 : tr("These numbers make no problem of this kind: n from 1 to %1, and k no larger "
                                      "than n where nothing repeats.")
                                       .arg(Practice::MaxOwnNumber));
        return;
    }
    checkAnswerOf(*exercise);
}

void PracticeWindow::checkAnswerOf(const Exercise &exercise)
{
    // The run takes the problem first, and the own-problem fields are then set from the exercise,
    // so they show what is being checked. Setting the index also fires updateOwnFields.
    m_run.startOwnProblem(exercise);
    m_ownModel->setCurrentIndex(int(exercise.model));
    if (exercise.model == Model::Anagrams) {
        QStringList counts;
        for (const int count : exercise.multiplicities)
            counts << QString::number(count);
        // An empty word means the exercise came from counts, which are written back joined by
        // spaces: {3, 2, 1} becomes "3 2 1".
        m_ownWord->setText(exercise.word.empty() ? counts.join(QLatin1Char(' ')) : fromUtf8(exercise.word));
    } else {
        m_ownN->setValue(exercise.n);
        m_ownK->setValue(exercise.k);
    }
    showExercise();
    m_answer->setFocus();
}

// ---------------------------------------------------------------------------
// The exercise at hand

void PracticeWindow::showExercise()
{
    // Every redraw starts clean: the fields and the cached small case are emptied, and the three
    // message labels are hidden. A label that is already hidden and empty is left alone.
    const Exercise *exercise = m_run.current();
    m_answer->clear();
    m_typedList->clear();
    m_smallCase.reset();
    m_groupedCase.reset();
    for (QLabel *said : {m_listResult, m_feedback, m_verdict})
        announce(said, QString(), Repeat::OnlyWhenChanged);
    if (!exercise) {
        // When a session has finished, the progress line is left empty and the summary speaks
        // instead. With no exercise and no finished session, the student is told how to begin.
        m_progress->setText(m_run.finished() ? QString()
                                             : tr("Start a session, type a class code, or give a problem of your "
                                                  "own."));
        m_exerciseText->clear();
        m_exerciseText->setVisible(false);
    } else {
        if (m_run.isOwnProblem())
            m_progress->setText(tr("Your own problem"));
        else
            m_progress->setText(tr("Exercise %1 of %2 · class code %3")
                                    .arg(m_run.index() + 1)
                                    .arg(m_run.exercises().size())
                                    .arg(QString::fromStdString(Practice::classCode(m_run.settings()))));
        m_exerciseText->setText(PracticeTexts::exerciseText(*exercise));
        // The accessible name is set to the text, as announce does, so screen readers read the new
        // exercise.
        m_exerciseText->setAccessibleName(m_exerciseText->text());
        m_exerciseText->show();
    }
    const bool answering = exercise != nullptr;
    for (QWidget *part : {static_cast<QWidget *>(m_answerLabel), static_cast<QWidget *>(m_answer),
                          static_cast<QWidget *>(m_check)})
        part->setVisible(answering);
    // The typed-list row appears only for exercises that acceptsTypedList allows.
    const bool typedList = exercise && Practice::acceptsTypedList(*exercise);
    for (QWidget *part : {static_cast<QWidget *>(m_typedListLabel), static_cast<QWidget *>(m_typedList),
                          static_cast<QWidget *>(m_checkList)})
        part->setVisible(typedList);
    // Next exercise appears only in a session, since an own problem has nothing after it.
    m_nextExercise->setVisible(exercise && !m_run.isOwnProblem());
    // All three of these read m_run, so they must come after the run has changed.
    showSteps();
    showSummary();
    updateTeacherCommands();
}

void PracticeWindow::checkAnswer()
{
    const Exercise *exercise = m_run.current();
    if (!exercise)
        return;
    // Without a diagnosis the text could not be read as an answer. The fault is shown, the steps
    // and summary are not touched, and the focus stays in the answer field.
    const Practice::CheckedAnswer checked = m_run.check(m_answer->text().toStdU32String());
    if (!checked.diagnosis) {
        announce(m_verdict, tr("Not an answer"));
        announce(m_feedback, PracticeTexts::answerFault(checked.answer));
        m_answer->setFocus();
        return;
    }
    const Practice::Diagnosis &diagnosis = *checked.diagnosis;
    // The value the student gave is written back grouped by the reader's locale, such as 1,000,000
    // in English.
    const QString answer = PracticeTexts::groupedCount(checked.answer.value, numberLocale());
    if (diagnosis.verdict == Practice::Verdict::Right) {
        announce(m_verdict, tr("Right! %1 is the count.").arg(answer));
        announce(m_feedback, PracticeTexts::formulaText(exercise->formula, numberLocale()));
    } else {
        // The attempt number comes from the run, which has just counted this answer.
        announce(m_verdict, tr("%1 is not the count (attempt %2).").arg(answer).arg(m_run.attempts()));
        announce(m_feedback, tr("Try again, or ask why, one step at a time."));
    }
    // The cached small case belonged to the previous diagnosis, so it is dropped and step 2 builds
    // it again for this one.
    m_smallCase.reset();
    m_groupedCase.reset();
    showSteps();
    showSummary();
    updateTeacherCommands();
    // After a right answer the focus goes to Next exercise in a session, or back to the answer for
    // an own problem. After a wrong answer it goes to the next-step button.
    if (diagnosis.verdict == Practice::Verdict::Right)
        (m_nextExercise->isVisible() ? static_cast<QWidget *>(m_nextExercise) : m_answer)->setFocus();
    else
        m_nextStep->setFocus();
}

void PracticeWindow::showNextStep()
{
    // When the run has no further step to show, nothing is redrawn.
    if (!m_run.showNextStep())
        return;
    showSteps();
    (m_nextStep->isEnabled() ? static_cast<QWidget *>(m_nextStep) : m_answer)->setFocus();
}

// The steps of the feedback shown so far; the next-step button while one
// is left.
void PracticeWindow::showSteps()
{
    // The steps build on each other: step 1 gives the heading and the mending question, step 2 the
    // small case and Show me, and step 3 the worked formulas. With no diagnosis, or a right one,
    // shown is 0 and every part is hidden.
    const Exercise *exercise = m_run.current();
    const auto &diagnosis = m_run.lastDiagnosis();
    const bool wrong = exercise && diagnosis && diagnosis->verdict != Practice::Verdict::Right;
    const int shown = wrong ? m_run.stepsShown() : 0;
    m_nextStep->setVisible(wrong);
    m_nextStep->setEnabled(wrong && shown < Practice::FeedbackSteps);

    announce(m_errorName, shown >= 1 ? PracticeTexts::verdictHeading(*diagnosis) : QString(),
             Repeat::OnlyWhenChanged);
    announce(m_mendingQuestion, shown >= 1 ? PracticeTexts::mendingQuestion(*diagnosis, *exercise) : QString(),
             Repeat::OnlyWhenChanged);

    // The small case is built once and kept until the next answer or exercise. A grouped case is
    // added only for a wrong model with at least one error, and it uses the first error.
    if (shown >= 2 && !m_smallCase) {
        m_smallCase = Practice::smallCaseOf(*exercise);
        if (diagnosis->verdict == Practice::Verdict::WrongModel && !diagnosis->errors.empty())
            m_groupedCase = Practice::groupedCase(*m_smallCase, diagnosis->errors.front());
    }
    // The small case is dereferenced only from step 2 on, after the block above has made it.
    announce(m_smallCaseText,
             shown >= 2 ? PracticeFeedback::smallCase(*m_smallCase, m_groupedCase, numberLocale()) : QString(),
             Repeat::OnlyWhenChanged);
    m_showMe->setVisible(shown >= 2);

    QString worked;
    if (shown >= 3) {
        worked = tr("The count: %1").arg(PracticeTexts::formulaText(exercise->formula, numberLocale()));
        // For a wrong model, the formula of the first matching model is shown beside the right
        // one.
        if (diagnosis->verdict == Practice::Verdict::WrongModel && !diagnosis->models.empty())
            worked += QLatin1Char('\n')
                + tr("You counted: %1").arg(PracticeTexts::formulaText(diagnosis->models.front().formula, numberLocale()));
    }
    announce(m_workedFormula, worked, Repeat::OnlyWhenChanged);
}

void PracticeWindow::showMe()
{
    // The small case is listed elsewhere by the host: a grouping kind with its n and k when
    // listingKind has one, otherwise anagrams of the word, or of the counts over letters when
    // there is no word.
    if (!m_smallCase)
        return;
    const Exercise &small = *m_smallCase;
    if (const auto kind = Practice::listingKind(small.model))
        m_practiceHost.listGroupings({*kind, small.n, small.k});
    else if (!small.word.empty())
        m_practiceHost.listAnagramsOfWord(fromUtf8(small.word));
    else
        m_practiceHost.listAnagramsOfCounts(ElementSet::Letters, small.multiplicities);
}

void PracticeWindow::nextExercise()
{
    // After the last exercise the focus moves to Save the session as CSV, since the session's
    // records are then complete.
    m_run.next();
    showExercise();
    (m_run.finished() ? static_cast<QWidget *>(m_saveCsv) : m_answer)->setFocus();
}

// ---------------------------------------------------------------------------
// The typed list

void PracticeWindow::checkTypedList()
{
    const Exercise *exercise = m_run.current();
    if (!exercise)
        return;
    // The list is checked against the current exercise. When no check comes back, nothing is
    // shown.
    const auto check = Practice::checkTypedList(*exercise, m_typedList->text().toStdU32String(), {});
    if (!check)
        return;
    announce(m_listResult, PracticeFeedback::typedList(*exercise, *check));
}

// ---------------------------------------------------------------------------
// The end of a session, and the teacher's files

void PracticeWindow::showSummary()
{
    // The summary appears only when a session has finished, never for an own problem.
    if (m_run.isOwnProblem() || !m_run.finished()) {
        announce(m_summary, QString(), Repeat::OnlyWhenChanged);
        return;
    }
    announce(m_summary, PracticeFeedback::summary(int(m_run.exercises().size()), Practice::summarise(m_run.records())));
}

void PracticeWindow::updateTeacherCommands()
{
    // CSV needs only records, own problems included. The sheets need a started session, because
    // they print its exercises under its class code.
    const bool session = m_run.started() && !m_run.isOwnProblem();
    m_saveCsv->setEnabled(!m_run.records().empty());
    m_printSheet->setEnabled(session);
    m_saveSheet->setEnabled(session);
}

QString PracticeWindow::askFileName(const QString &caption, const QString &filter, const QString &suffix,
                                    const QString &suggested)
{
    // The dialog opens in the documents folder, or the home folder. A cancel, or no file selected,
    // returns an empty name, and each caller stops on it.
    QFileDialog dialog(this, caption, documentsFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    // Added before the dialog asks about replacing: the name confirmed is
    // the name written.
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void PracticeWindow::tellFailure(const std::optional<QString> &error)
{
    // Nothing is shown when there is no error.
    if (error)
        PlainText::showMessage(this, QMessageBox::Warning, *error);
}

void PracticeWindow::saveSessionCsv()
{
    if (m_run.records().empty())
        return;
    // The suggested name is the class code, or the translated words "own problem" for an own
    // problem, followed by .csv.
    const QString name = m_run.isOwnProblem()
        ? tr("own problem")
        : QString::fromStdString(Practice::classCode(m_run.settings()));
    const QString fileName =
        askFileName(tr("Save the session"), tr("CSV file (*.csv)"), QStringLiteral("csv"), name + QStringLiteral(".csv"));
    if (fileName.isEmpty())
        return;
    // SafeFile::replace returns an error text only on failure, and the warning quotes it with the
    // file name in the platform's own separators.
    if (const std::optional<QString> error = SafeFile::replace(fileName, Practice::sessionCsv(m_run.records())))
        tellFailure(tr("The session could not be saved as %1: %2. An earlier file of that name is left as it was.")
                        .arg(QDir::toNativeSeparators(fileName), *error));
}

void PracticeWindow::printSheet()
{
    if (!m_run.started() || m_run.isOwnProblem())
        return;
    // The sheet is built before the dialog, so its title can name the print job.
    const PracticeSheet sheet(Practice::classCode(m_run.settings()), m_run.exercises(), numberLocale());
    // A high-resolution printer is used for the sheet.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(sheet.title());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    tellFailure(sheet.print(printer));
}

void PracticeWindow::saveSheetPdf()
{
    if (!m_run.started() || m_run.isOwnProblem())
        return;
    const std::string code = Practice::classCode(m_run.settings());
    // The PDF is named after the class code by default, and the dialog adds the .pdf suffix when
    // it is left out.
    const QString fileName = askFileName(tr("Save the sheet"), tr("PDF document (*.pdf)"), QStringLiteral("pdf"),
                                         QString::fromStdString(code) + QStringLiteral(".pdf"));
    if (fileName.isEmpty())
        return;
    tellFailure(PracticeSheet(code, m_run.exercises(), numberLocale()).writePdf(fileName));
}
