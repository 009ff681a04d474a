/*
 * Shows where the guide's answers led: the outcome's name, where the program lists it, the answers
 * given, the numbers it needs, its count with the formula filled in, and buttons that hand a case
 * to GuideHost to list or to practise. showOutcome picks which of n, k and the letters field are
 * shown and ends in retranslate, which ends in updateCount; updateCount in turn ends in
 * updateListing. Any edit to n, k or the letters re-runs updateCount, so the count, the listing
 * note and both buttons follow the fields. showMe and checkAnswer read the fields afresh when
 * clicked.
 */
#include "outcomepanel.h"

#include "anagrams/multisetinput.h"
#include "combinatorics/kinds.h"
#include "common/plaintext.h"
#include "common/translations.h"
#include "guidehost.h"
#include "guidetexts.h"
#include "lettercounts.h"
#include "outcome.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>

using Guide::Inputs;
using Guide::KindCase;
using Guide::Outcome;

using PlainText::wrappedLabel;

namespace {

// Rows of the text table: the combinatorics window's words.
constexpr int ElementsLabelRow = 22;
constexpr int ClassLabelRow = 31;

// QString::fromUtf8 is given the size, because a string_view need not end in a null.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The word the anagrams window is given: the word as typed where nothing is
// taken off, otherwise its letters as the offer counts them. Empty for
// counts, and for letters the window does not read as a word (its alphabet
// is the Latin letters of the three languages), which go as counts.
QString wordToList(const LetterCounts &read, const Guide::AnagramOffer &offer)
{
    if (read.word.isEmpty())
        return {};
    // ReadWord is checked on the word actually sent, trimmed or not; when it fails, the caller
    // lists by counts instead.
    const QString word = offer.asAsked ? read.word : lettersCounted(read.word, offer.listed);
    return ReadWord(word.toStdU32String()).ok() ? word : QString();
}

} // namespace

OutcomePanel::OutcomePanel(GuideHost &host, QWidget *parent)
    : QWidget(parent)
    , m_host(host)
{
    // Top to bottom come the name, the place, the answers heading, the answers, the fields, the
    // count, the reason and the listing note, then Show me and Check side by side; the closing
    // stretch keeps them at the top.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = wrappedLabel(this, "outcomeName");
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    // pixelSize is -1 for a font sized in points, so such a font gets 15 pixels; a 12-pixel font
    // becomes 16.
    titleFont.setPixelSize(titleFont.pixelSize() > 0 ? titleFont.pixelSize() * 4 / 3 : 15);
    m_title->setFont(titleFont);
    m_place = wrappedLabel(this, "windowPlace");
    m_pathHeading = wrappedLabel(this, "answersHeading");
    m_answers = wrappedLabel(this, "answersGiven");
    m_answers->setIndent(12);
    for (QWidget *part : {m_title, m_place, m_pathHeading, m_answers})
        layout->addWidget(part);
    createFields(layout);
    m_count = wrappedLabel(this, "count");
    // Selectable so that the count can be copied with the mouse.
    m_count->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont countFont = m_count->font();
    countFont.setBold(true);
    m_count->setFont(countFont);
    m_reason = wrappedLabel(this, "reason");
    m_note = wrappedLabel(this, "listingNote");
    m_showMe = new QPushButton(this);
    m_showMe->setObjectName(QStringLiteral("showMe"));
    connect(m_showMe, &QPushButton::clicked, this, &OutcomePanel::showMe);
    for (QWidget *part : {static_cast<QWidget *>(m_count), static_cast<QWidget *>(m_reason),
                          static_cast<QWidget *>(m_note)})
        layout->addWidget(part);
    m_checkAnswer = new QPushButton(this);
    m_checkAnswer->setObjectName(QStringLiteral("checkAnswer"));
    connect(m_checkAnswer, &QPushButton::clicked, this, &OutcomePanel::checkAnswer);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_showMe);
    buttons->addWidget(m_checkAnswer);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
}

void OutcomePanel::createFields(QVBoxLayout *layout)
{
    auto *fields = new QFormLayout;
    // The number boxes keep their size; the field for a word takes the width.
    fields->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    m_n = new QSpinBox(this);
    m_n->setObjectName(QStringLiteral("elements"));
    m_n->setRange(Guide::elementRange().minimum, Guide::elementRange().maximum);
    m_n->setValue(4);
    m_k = new QSpinBox(this);
    m_k->setObjectName(QStringLiteral("classSize"));
    // k gets its range only from updateClassRange once an outcome is known; until then QSpinBox's
    // own range holds.
    m_k->setValue(2);
    m_letters = new QLineEdit(this);
    m_letters->setObjectName(QStringLiteral("letters"));
    m_nLabel = new QLabel(this);
    m_nLabel->setObjectName(QStringLiteral("nLabel"));
    m_nLabel->setBuddy(m_n);
    m_kLabel = new QLabel(this);
    m_kLabel->setObjectName(QStringLiteral("kLabel"));
    m_kLabel->setBuddy(m_k);
    m_lettersLabel = new QLabel(this);
    m_lettersLabel->setBuddy(m_letters);
    fields->addRow(m_nLabel, m_n);
    fields->addRow(m_kLabel, m_k);
    fields->addRow(m_lettersLabel, m_letters);
    layout->addLayout(fields);

    // The range for the new n comes first, so the count uses k as clamped to that range.
    connect(m_n, &QSpinBox::valueChanged, this, [this] {
        updateClassRange();
        updateCount();
    });
    connect(m_k, &QSpinBox::valueChanged, this, &OutcomePanel::updateCount);
    connect(m_letters, &QLineEdit::textChanged, this, &OutcomePanel::updateCount);
}

void OutcomePanel::showOutcome(Outcome outcome, const std::vector<Guide::Answer> &path)
{
    m_outcome = outcome;
    m_path = path;
    const Inputs inputs = Guide::inputsOf(outcome);
    m_n->setVisible(inputs == Inputs::ElementsAndClass || inputs == Inputs::Elements);
    // isVisibleTo, not isVisible, reads the setting just made even while the panel itself is
    // hidden.
    m_nLabel->setVisible(m_n->isVisibleTo(this));
    m_k->setVisible(inputs == Inputs::ElementsAndClass);
    m_kLabel->setVisible(m_k->isVisibleTo(this));
    m_letters->setVisible(inputs == Inputs::Multiplicities);
    m_lettersLabel->setVisible(m_letters->isVisibleTo(this));
    // The range is set before retranslate, whose updateCount reads k.
    updateClassRange();
    retranslate();
}

void OutcomePanel::setNumbers(int n, int k)
{
    m_n->setValue(n);
    // k is set only once the range for the new n is in place, so it is not clamped to the class
    // maximum of another n.
    updateClassRange();
    m_k->setValue(k);
}

void OutcomePanel::setLetters(const QString &wordOrCounts)
{
    m_letters->setText(wordOrCounts);
}

// Returns the first of n, the letters and Show me that is shown and enabled. The result is null
// for outcomes such as OrderedFromAlike, which show neither fields nor Show me.
QWidget *OutcomePanel::firstStop() const
{
    for (QWidget *stop : {static_cast<QWidget *>(m_n), static_cast<QWidget *>(m_letters),
                          static_cast<QWidget *>(m_showMe)}) {
        if (stop->isVisibleTo(this) && stop->isEnabled())
            return stop;
    }
    return nullptr;
}

void OutcomePanel::retranslate()
{
    const LanguageTexts texts = m_host.texts();
    m_title->setText(GuideTexts::outcomeName(m_outcome));
    m_place->setText(windowPlace());
    m_pathHeading->setText(tr("Your answers:"));
    m_answers->setText(GuideTexts::pathText(m_path));
    // The labels take the combinatorics window's own words for n and the class; simplified folds
    // their blanks and line breaks into single spaces.
    m_nLabel->setText(texts.text(ElementsLabelRow).simplified());
    m_kLabel->setText(texts.text(ClassLabelRow).simplified());
    m_lettersLabel->setText(tr("Word, or how many of each alike letter:"));
    m_letters->setPlaceholderText(tr("MISSISSIPPI or 3 2"));
    m_n->setAccessibleName(tr("Number of elements n"));
    m_k->setAccessibleName(tr("Class"));
    m_letters->setAccessibleName(tr("Word, or how many of each alike letter"));
    m_reason->setText(GuideTexts::reason(m_outcome));
    m_checkAnswer->setText(tr("Check an &answer of mine"));
    // Last, so that the count is redone in the new language's number format.
    updateCount();
}

// The class the formula counts for n: no class above n without repetition.
void OutcomePanel::updateClassRange()
{
    // Outcomes without a kind keep k's range as it was; k is hidden or unused for them.
    if (const auto kind = Guide::kindOf(m_outcome)) {
        const Guide::Range range = Guide::classRange(*kind, m_n->value());
        m_k->setRange(range.minimum, range.maximum);
    }
}

std::optional<KindCase> OutcomePanel::kindCase() const
{
    // None unless the outcome has a kind and n and k pass isCountable.
    return Guide::kindCaseOf(m_outcome, m_n->value(), m_k->value());
}

QString OutcomePanel::windowPlace() const
{
    const auto kind = Guide::kindOf(m_outcome);
    if (!kind) {
        if (m_outcome == Outcome::Anagrams)
            return tr("The anagrams window lists them.");
        return tr("No window of the program lists these.");
    }
    const QString name = m_host.texts().text(TraitsOf(*kind).nameRow).simplified();
    if (m_outcome == Outcome::CombinationsWithRepetitionOfClassN)
        return tr("In the combinatorics window: kind %1, “%2”, with the class equal to n.").arg(int(*kind) + 1).arg(name);
    return tr("In the combinatorics window: kind %1, “%2”.").arg(int(*kind) + 1).arg(name);
}

QString OutcomePanel::groupedCount(const std::string &digits) const
{
    return GuideTexts::breakableCount(digits, Translations::numberLocale(m_host.texts().language()));
}

// "A  =  n!/(n - p)!  =  8!/(8 − 3)! = 336": the window's formula, then the
// user's numbers in it and the exact count.
QString OutcomePanel::kindFormula(const KindCase &kindCase) const
{
    const QString windowFormula = m_host.texts().text(TraitsOf(kindCase.kind).formulaRow);
    const QString filled = QString::fromStdString(Guide::filledFormula(m_outcome, kindCase.n, kindCase.k));
    // The case comes from kindCaseOf, so exactCount is read only for cases isCountable has
    // accepted.
    return windowFormula + filled + QStringLiteral(" = ") + groupedCount(*Guide::exactCount(kindCase));
}

QString OutcomePanel::anagramFormula() const
{
    const LetterCounts read = readLetterCounts(m_letters->text());
    switch (read.fault) {
    case LetterCounts::Fault::None:
        break;
    case LetterCounts::Fault::Empty:
        return tr("Type a word, or how many times each letter comes.");
    case LetterCounts::Fault::Unreadable:
        return tr("Type letters only, or whole numbers only.");
    case LetterCounts::Fault::ZeroCount:
        return tr("Each letter comes at least once.");
    case LetterCounts::Fault::TooMany:
        return tr("The guide counts up to %1 letters.").arg(Guide::MaxCountedElements);
    }
    // Only counts without a fault get here, their total within MaxCountedElements. For "3 2" the
    // text is n!/(n₁!·n₂!·…·nᵣ!)  =  5!/(3!·2!) = 10.
    const QString general = fromUtf8(Guide::formula(Outcome::Anagrams));
    const QString filled = QString::fromStdString(Guide::filledAnagramFormula(read.multiplicities));
    const std::optional<std::string> count = Guide::exactAnagramCount(read.multiplicities);
    return general + QStringLiteral("  =  ") + filled + QStringLiteral(" = ") + groupedCount(*count);
}

void OutcomePanel::updateCount()
{
    QString text;
    // A case with a kind is tried first, then the anagrams' counts, then a fixed count. The other
    // outcomes leave the text empty, which hides the count.
    if (const auto counted = kindCase())
        text = kindFormula(*counted);
    else if (m_outcome == Outcome::Anagrams)
        text = anagramFormula();
    else if (const auto fixed = Guide::fixedCount(m_outcome))
        text = QString::fromStdString(*fixed);
    m_count->setText(text);
    m_count->setAccessibleName(GuideTexts::plainCount(text));
    m_count->setVisible(!text.isEmpty());
    // The note and buttons depend on the same fields, so they are redone with each count.
    updateListing();
}

QString OutcomePanel::listingNote(const Guide::ListingOffer &offer) const
{
    QStringList sentences;
    // Called only when kindCase has a value. The kinds differ just where simple arrangements of
    // all n elements go to the permutations.
    if (offer.listed.kind != kindCase()->kind)
        sentences << tr("The combinatorics window lists the simple arrangements of all n elements as its "
                        "permutations: the same list.");
    if (offer.elementsBeyondWindow)
        sentences << tr("The combinatorics window lists at most %1 elements.").arg(MaxElements);
    if (offer.classBeyondWindow)
        sentences << tr("With %1 elements it lists classes up to %2.").arg(offer.listed.n).arg(offer.classMaximum);
    // One more sentence names the case that will be listed whenever it is smaller than the one
    // asked.
    if (!offer.asAsked) {
        sentences << (hasOwnClass(offer.listed.kind)
                          ? tr("The largest case it can list has %1 elements and class %2.")
                                .arg(offer.listed.n)
                                .arg(offer.listed.k)
                          : tr("The largest case it can list has %1 elements.").arg(offer.listed.n));
    }
    return sentences.join(QLatin1Char(' '));
}

QString OutcomePanel::anagramNote(const LetterCounts &read, const std::optional<Guide::AnagramOffer> &offer) const
{
    // Nothing to say when the word fits as typed.
    if (offer && offer->asAsked)
        return {};
    const QString limits =
        tr("The anagrams window lists words of %1 to %2 letters.").arg(MinMultisetSize).arg(MaxMultisetSize);
    // No offer means fewer than MinMultisetSize letters in all, which no trimming can raise, so
    // only the limits are given.
    if (!offer)
        return limits;
    const QString word = wordToList(read, *offer);
    // A word is named where the window takes it; otherwise the trimmed counts are given.
    return limits + QLatin1Char(' ')
        + (word.isEmpty() ? tr("The largest case it can list has the counts %1.").arg(countsText(offer->listed))
                          : tr("The largest case it can list is %1.").arg(word));
}

void OutcomePanel::updateListing()
{
    QString note;
    // None where there is nothing to list.
    std::optional<bool> asAsked;
    // The letters count only for the anagrams, and only when they are read without a fault.
    if (const auto counted = kindCase()) {
        const Guide::ListingOffer offer = Guide::listingOffer(*counted);
        note = listingNote(offer);
        asAsked = offer.asAsked;
    } else if (const LetterCounts read = readLetterCounts(m_letters->text());
               m_outcome == Outcome::Anagrams && read.ok()) {
        const auto offer = Guide::anagramOffer(read.multiplicities);
        note = anagramNote(read, offer);
        if (offer)
            asAsked = offer->asAsked;
    }
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    // Show me is shown only where an offer exists; its text says whether it lists the case as
    // asked or the largest case the window allows.
    m_showMe->setVisible(asAsked.has_value());
    // Any case with a count may be practised, listable or not.
    m_checkAnswer->setVisible(kindCase().has_value()
                              || (m_outcome == Outcome::Anagrams && readLetterCounts(m_letters->text()).ok()));
    if (asAsked)
        m_showMe->setText(*asAsked ? tr("Show &me the list") : tr("Show &me the largest case"));
}

void OutcomePanel::showMe()
{
    // The offer is worked out again from the fields, so it matches what the note showed for them.
    if (const auto counted = kindCase()) {
        m_host.listGroupings(Guide::listingOffer(*counted).listed);
        return;
    }
    const LetterCounts read = readLetterCounts(m_letters->text());
    if (m_outcome != Outcome::Anagrams || !read.ok())
        return;
    const auto offer = Guide::anagramOffer(read.multiplicities);
    if (!offer)
        return;
    // Lists by word where the window takes the word; otherwise by the offer's counts, as letters.
    if (const QString word = wordToList(read, *offer); !word.isEmpty())
        m_host.listAnagramsOfWord(word);
    else
        m_host.listAnagramsOfCounts(ElementSet::Letters, offer->listed);
}

void OutcomePanel::checkAnswer()
{
    if (const auto counted = kindCase()) {
        m_host.checkAnswerOf(*counted);
        return;
    }
    const LetterCounts read = readLetterCounts(m_letters->text());
    // read.word is empty when counts were typed, so the host then gets the counts alone.
    if (m_outcome == Outcome::Anagrams && read.ok())
        m_host.checkAnswerOfLetters(read.word, read.multiplicities);
}
