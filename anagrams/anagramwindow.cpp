#include "anagramwindow.h"

#include "anagramsource.h"
#include "labelledsource.h"
#include "listing/foldedsource.h"
#include "common/childhost.h"
#include "common/childtoolbar.h"
#include "common/focusframe.h"
#include "common/translations.h"
#include "common/updown.h"
#include "common/windowshortcuts.h"
#include "listing/colournames.h"
#include "listing/explanationpanel.h"
#include "listing/listingbrowser.h"
#include "listing/listingview.h"
#include "listing/markshapes.h"
#include "listing/rankwording.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int InputListWidth = 150;
constexpr int WordWidth = 170;
constexpr int ElementListWidth = 77;
constexpr int SymbolWidth = 16;
constexpr int CountGap = 4;
// Two letters twice each, AABB, until the user counts otherwise.
constexpr std::array<int, MaxCountedSymbols> FirstCounts {2, 2, 0, 0, 0, 0};

// Rows of the text table.
constexpr int NewListingHintRow = 3;
constexpr int HelpHintRow = 4;
constexpr int FirstElementSetRow = 17;
constexpr int ElementSetHintRow = 20;
constexpr int ElementSetCount = 3;

const QColor FaultRed(176, 0, 0);

const ListingWindow::PartNames OwnPartNames {"controlBar", "bevel", "statusBar", "shownPanel", "kindPanel",
                                             "listingTimer"};

// The formula as the window shows it before a listing.
const QString GeneralFormula = QStringLiteral("P = n! / (n\u2081! \u00B7 n\u2082! \u00B7 \u2026 \u00B7 n\u1D63!)");

} // namespace

AnagramWindow::AnagramWindow(ChildHost &host)
    : ListingWindow(host, HelpTopic, OwnPartNames)
{
    setObjectName(QStringLiteral("anagrams"));
    createControls();
    createLabels();
    setTexts();
    createKeys();
    nameControls();
    chooseInput();
    new FocusFrame(this);
}

AnagramWindow::~AnagramWindow() = default;

// The tool bar, and the fault beside it.
void AnagramWindow::createControls()
{
    m_toolBar = new QWidget(controlBar());
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->move(11, 2);
    createToolBar();

    m_fault = new QLabel(controlBar());
    m_fault->setObjectName(QStringLiteral("fault"));
    m_fault->setTextFormat(Qt::PlainText);
    m_fault->setFont(WindowParts::boldFont());
    QPalette palette = m_fault->palette();
    palette.setColor(QPalette::WindowText, FaultRed);
    m_fault->setPalette(palette);
    m_fault->hide();
}

void AnagramWindow::createToolBar()
{
    m_inputList = WindowParts::addList(m_toolBar, "inputList", 0, InputListWidth);
    ChildToolBar::addSeparator(m_toolBar, "inputSeparator", 0, 10);

    m_word = new QLineEdit(m_toolBar);
    m_word->setObjectName(QStringLiteral("word"));
    m_word->resize(WordWidth, ChildToolBar::Height);
    m_word->setPalette(ChildToolBar::colouredPalette(m_word->palette(), Qt::black, Qt::white));
    m_word->setFont(WindowParts::boldFont());
    m_word->setMaxLength(40);

    m_elementList = WindowParts::addList(m_toolBar, "elementList", 0, ElementListWidth);
    ChildToolBar::addSeparator(m_toolBar, "elementSeparator", 0, 8);
    createCountBoxes();

    addListingButtons(m_toolBar, {"listSeparator", "listButton", "helpSeparator", "helpButton"}, 0);
    for (QWidget *control : {m_inputList, m_elementList})
        control->setCursor(host().handCursor());

    connect(m_inputList, &QComboBox::activated, this, &AnagramWindow::chooseInput);
    connect(m_elementList, &QComboBox::activated, this, &AnagramWindow::chooseElementSet);
}

// The counts are tab stops, unlike the other windows' numbers: there are
// six of them, and the up and down keys step the one with the focus.
void AnagramWindow::createCountBoxes()
{
    for (std::size_t element = 0; element < m_counts.size(); ++element) {
        CountBox &count = m_counts[element];
        count.symbol = new QLabel(m_toolBar);
        count.symbol->setObjectName(QStringLiteral("symbol%1").arg(element + 1));
        count.symbol->setTextFormat(Qt::PlainText);
        count.symbol->setAlignment(Qt::AlignCenter);
        count.symbol->setFont(WindowParts::boldFont());
        count.symbol->setAutoFillBackground(true);
        count.symbol->resize(SymbolWidth, ChildToolBar::Height);
        const QByteArray box = QStringLiteral("count%1").arg(element + 1).toLatin1();
        const QByteArray arrows = QStringLiteral("countArrows%1").arg(element + 1).toLatin1();
        const ChildToolBar::NumberBox number = ChildToolBar::addNumberBox(m_toolBar, box, arrows, 0);
        number.box->setFont(WindowParts::boldFont());
        number.arrows->setRange(0, MaxMultisetSize);
        number.arrows->setPosition(FirstCounts[element]);
        number.arrows->setCursor(host().handCursor());
        count.box = number.box;
        count.arrows = number.arrows;
    }
}

void AnagramWindow::createLabels()
{
    m_inputLabel = addLabel("inputLabel", {40, 48});
    m_formulaLabel = addLabel("formulaLabel", {40, 72});
    // The counted colours show their marks as the listing draws them.
    if (auto *shapes = browser()->findChild<QAction *>(QStringLiteral("shapedMarks")))
        connect(shapes, &QAction::toggled, this, &AnagramWindow::showCountSymbols);
}

// The controls take no keys of their own but the word and the counts;
// these reach them from anywhere in the window, and F6 takes the focus to
// the listing and the explanation.
void AnagramWindow::createKeys()
{
    WindowShortcuts keys(this);
    for (int entry = 0; entry < 2; ++entry)
        keys.pickEntry(m_inputList, entry, ChildKeys::firstListEntry(entry));
    keys.openList(m_inputList, ChildKeys::openFirstList());
    for (int entry = 0; entry < ElementSetCount; ++entry)
        keys.pickEntry(m_elementList, entry, ChildKeys::secondListEntry(entry));
    keys.openList(m_elementList, ChildKeys::openSecondList());
    addListingKeys(keys);
    m_word->installEventFilter(this);
    for (const CountBox &count : m_counts)
        count.box->installEventFilter(this);
}

// The word and the counts keep their keys but Ctrl+Home and Ctrl+End, which
// in a one-line field only repeat Home and End: while there are pages to
// turn, those go to the first and the last page, as anywhere else in the
// window.
bool AnagramWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        for (const char *name : {"firstPage", "lastPage"}) {
            const auto *turn = browser()->findChild<QAction *>(QString::fromLatin1(name));
            // Not accepted, the key goes to the window's shortcut.
            if (turn && turn->isEnabled() && turn->shortcut() == pressed)
                return true;
        }
    }
    return ChildForm::eventFilter(watched, event);
}

// What screen readers call the controls; the tool-tips describe them.
void AnagramWindow::nameControls()
{
    m_inputList->setAccessibleName(tr("What to arrange"));
    m_word->setAccessibleName(tr("Word"));
    m_elementList->setAccessibleName(tr("Element set"));
    listButton()->setAccessibleName(tr("List the anagrams"));
    browser()->view()->setAccessibleName(tr("Anagrams listed"));
    browser()->panel()->setAccessibleName(tr("Where the marked anagram stands"));
}

void AnagramWindow::setTexts()
{
    setWindowTitle(tr("Anagrams"));
    m_inputList->addItem(tr("a word"));
    m_inputList->addItem(tr("counted symbols"));
    for (int i = 0; i < ElementSetCount; ++i)
        m_elementList->addItem(texts().text(FirstElementSetRow + i));
    m_word->setPlaceholderText(tr("e.g. MISSISSIPPI"));

    setHint(m_inputList, tr("a word, or symbols each counted"));
    setHint(m_word, tr("a word of 2 to 12 letters"));
    setHint(m_elementList, texts().text(ElementSetHintRow));
    for (const CountBox &count : m_counts) {
        setHint(count.box, tr("how many times the symbol occurs"));
        setHint(count.arrows, tr("how many times the symbol occurs"));
    }
    setHint(listButton(), texts().text(NewListingHintRow));
    setHint(helpButton(), texts().text(HelpHintRow));

    m_inputLabel->setText(tr("The arrangements of a word with repeated letters"));
    m_formulaLabel->setText(GeneralFormula);
    fitLabels();
    setKindPanelText(tr("anagrams"));
}

AnagramWindow::Input AnagramWindow::input() const
{
    return Input(m_inputList->currentIndex());
}

ElementSet AnagramWindow::elementSet() const
{
    return ElementSet(m_elementList->currentIndex());
}

// The word, or the element set with its counts: the controls of the other
// input are hidden, and the window's focus goes to the first control shown.
void AnagramWindow::chooseInput()
{
    const bool word = input() == Input::Word;
    // A new window has no focus in it yet: it opens with the caret where
    // the user types.
    QWidget *focused = focusWidget();
    const bool focusInInput = !focused || focused == m_word || focused == this
                              || std::any_of(m_counts.begin(), m_counts.end(),
                                             [focused](const CountBox &count) { return count.box == focused; });
    m_word->setVisible(word);
    m_elementList->setVisible(!word);
    m_elementList->setEnabled(!word);
    m_toolBar->findChild<QWidget *>(QStringLiteral("elementSeparator"))->setVisible(!word);
    for (const CountBox &count : m_counts) {
        for (QWidget *part : {static_cast<QWidget *>(count.symbol), static_cast<QWidget *>(count.box),
                              static_cast<QWidget *>(count.arrows)})
            part->setVisible(!word);
    }
    QWidget *first = word ? static_cast<QWidget *>(m_word) : m_counts.front().box;
    // A fault of the other input no longer says anything.
    hideFault();
    setFocusProxy(first);
    if (focusInInput)
        first->setFocus(Qt::OtherFocusReason);
    showCountSymbols();
    placeTools();
}

void AnagramWindow::chooseElementSet()
{
    showCountSymbols();
}

// Left to right, the controls shown, each after the one before.
void AnagramWindow::placeTools()
{
    int x = 0;
    const auto place = [this, &x](const char *name, int width) {
        QWidget *part = m_toolBar->findChild<QWidget *>(QString::fromLatin1(name));
        part->move(x, 0);
        x += width;
    };
    place("inputList", InputListWidth);
    place("inputSeparator", 10);
    if (input() == Input::Word) {
        place("word", WordWidth);
    } else {
        place("elementList", ElementListWidth);
        place("elementSeparator", 8);
        for (const CountBox &count : m_counts) {
            for (QWidget *part : {static_cast<QWidget *>(count.symbol), static_cast<QWidget *>(count.box),
                                  static_cast<QWidget *>(count.arrows)}) {
                part->move(x, 0);
                x += part->width();
            }
            x += CountGap;
        }
    }
    place("listSeparator", 8);
    place("listButton", 23);
    place("helpSeparator", 8);
    place("helpButton", 23);
    m_toolBar->resize(x, ChildToolBar::Height);
    const int faultLeft = m_toolBar->geometry().right() + 1 + 12;
    m_fault->setGeometry(faultLeft, 2, std::max(0, width() - faultLeft - 8), ChildToolBar::Height);
}

// Each count shows its element as the listing draws it: a yellow letter or
// digit, or the colour's mark, on the listing's black.
void AnagramWindow::showCountSymbols()
{
    const ListingAlphabet alphabet = ElementAlphabet(elementSet());
    for (std::size_t element = 0; element < m_counts.size(); ++element) {
        const CountBox &count = m_counts[element];
        char32_t character = alphabet.characters.at(element);
        QColor colour = ListingPicture::EntryColour;
        if (alphabet.marks()) {
            const char letter = char(character);
            character = ShapeCharacter(browser()->picture().shapedMarks() ? ShapeOf(letter) : MarkShape::Circle);
            colour = QColor::fromRgb(ColourOf(letter));
        }
        count.symbol->setText(QString::fromUcs4(&character, 1));
        count.symbol->setPalette(ChildToolBar::colouredPalette(count.symbol->palette(), Qt::black, colour));
        const QString name = symbolName(int(element));
        count.box->setAccessibleName(tr("How many times %1 occurs").arg(name));
        count.arrows->setAccessibleName(tr("Change how many times %1 occurs").arg(name));
    }
}

// An element as screen readers and the labels name it: its letter or
// digit, or its colour.
QString AnagramWindow::symbolName(int element) const
{
    if (elementSet() == ElementSet::Colours)
        return ColourNames::name(element + 1);
    return QString(QLatin1Char(ElementSymbol(elementSet(), element + 1)));
}

void AnagramWindow::listWord(const QString &word)
{
    m_inputList->setCurrentIndex(int(Input::Word));
    chooseInput();
    m_word->setText(word);
    startListing();
}

void AnagramWindow::listCounts(ElementSet elements, std::span<const int> counts)
{
    if (counts.size() > m_counts.size()) {
        QString word;
        for (std::size_t symbol = 0; symbol < counts.size(); ++symbol)
            word += QString(counts[symbol], QLatin1Char(char('A' + symbol)));
        return listWord(word);
    }
    m_inputList->setCurrentIndex(int(Input::Counts));
    chooseInput();
    m_elementList->setCurrentIndex(int(elements));
    chooseElementSet();
    for (std::size_t element = 0; element < m_counts.size(); ++element)
        m_counts[element].arrows->setPosition(element < counts.size() ? counts[element] : 0);
    startListing();
}

std::optional<AnagramSetup> AnagramWindow::readInput()
{
    if (input() == Input::Word) {
        const std::u32string text = m_word->text().toStdU32String();
        const TypedWord word = ReadWord(text);
        switch (word.fault) {
        case MultisetFault::None:
            return SetupOf(word);
        case MultisetFault::Empty:
            showFault(tr("Type a word of 2 to 12 letters."));
            break;
        case MultisetFault::Digit:
            showFault(tr("“%1” is a digit: a word has letters only.").arg(QString::fromUcs4(&word.character, 1)));
            break;
        case MultisetFault::NotALetter:
            if (IsBlank(word.character))
                showFault(tr("A word has no blanks in it."));
            else
                showFault(tr("“%1” is not a letter.").arg(QString::fromUcs4(&word.character, 1)));
            break;
        case MultisetFault::TooShort:
        case MultisetFault::TooLong:
            showFault(tr("A word has 2 to 12 letters, not %1.").arg(word.length));
            break;
        }
        return std::nullopt;
    }
    std::array<int, MaxCountedSymbols> perElement {};
    for (std::size_t element = 0; element < m_counts.size(); ++element)
        perElement[element] = m_counts[element].arrows->position();
    const CountedSymbols counted = ReadCounts(perElement);
    if (!counted.ok()) {
        showFault(tr("The counts add up to %1: they must add up to 2 to 12.").arg(counted.total));
        return std::nullopt;
    }
    return SetupOf(counted, elementSet(), ColourNames::initials());
}

void AnagramWindow::showFault(const QString &text)
{
    m_fault->setText(text);
    m_fault->setToolTip(text);
    m_fault->show();
    (input() == Input::Word ? static_cast<QWidget *>(m_word) : m_counts.front().box)->setAccessibleDescription(text);
}

void AnagramWindow::hideFault()
{
    m_fault->hide();
    m_word->setAccessibleDescription(QString());
    m_counts.front().box->setAccessibleDescription(QString());
}

// "Word: MISSISSIPPI", "Symbols: A × 2, C × 1".
QString AnagramWindow::inputText(const AnagramSetup &setup) const
{
    const RankWording wording(setup.alphabet, Translations::numberLocale(texts().language()), WordingFormat::Plain);
    if (input() == Input::Word)
        return tr("Word: %1").arg(m_word->text().simplified().toUpper());
    QStringList symbols;
    for (std::uint8_t symbol = 0; symbol < setup.multiset.symbolCount; ++symbol) {
        SymbolString one;
        one.symbols[0] = symbol;
        one.length = 1;
        symbols.append(
            QStringLiteral("%1 \u00D7 %2").arg(wording.entry(one)).arg(setup.multiset.multiplicities[symbol]));
    }
    return tr("Symbols: %1").arg(symbols.join(QStringLiteral(", ")));
}

// "P = 11! / (1! · 4! · 4! · 2!) = 34,650", the count grouped the reader's
// way.
QString AnagramWindow::formulaText(const AnagramSetup &setup) const
{
    const QLocale numbers = Translations::numberLocale(texts().language());
    return QStringLiteral("P = %1 = %2")
        .arg(QString::fromStdString(FactorialsText(setup.formula)), numbers.toString(qint64(setup.formula.count)));
}

// In units of "Q": as many as symbols, or more where letters such as M and
// W are wider than Q. Every arrangement holds the same letters, so the word
// itself measures them all.
int AnagramWindow::entryWidth(const AnagramSetup &setup) const
{
    const int length = setup.multiset.size();
    if (setup.alphabet.marks())
        return length;
    std::u32string letters;
    for (std::uint8_t symbol = 0; symbol < setup.multiset.symbolCount; ++symbol)
        letters.append(setup.multiset.multiplicities[symbol], setup.alphabet.characters.at(symbol));
    const QFontMetrics metrics(WindowParts::listingFont());
    const int qw = metrics.horizontalAdvance(QLatin1Char('Q'));
    const int textWidth = metrics.horizontalAdvance(QString::fromStdU32String(letters));
    return std::max(length, (textWidth + qw - 1) / qw);
}

// Input that breaks a rule is answered beside the tool bar and changes
// nothing else: the last listing, its labels and its pages stay.
void AnagramWindow::startListing()
{
    const std::optional<AnagramSetup> setup = readInput();
    if (!setup)
        return;
    hideFault();
    m_inputLabel->setText(inputText(*setup));
    m_formulaLabel->setText(formulaText(*setup));
    const QLocale numbers = Translations::numberLocale(texts().language());
    m_listed = setup;
    listSource(std::make_shared<AnagramSource>(*setup, numbers), entryWidth(*setup));
}

ListingWindow::FormulaViews AnagramWindow::formulaViews() const
{
    if (!m_listed || !LabelledSource::labels(*m_listed))
        return {};
    const QLocale numbers = Translations::numberLocale(texts().language());
    auto labelled = std::make_shared<LabelledSource>(*m_listed, numbers);
    const RankWording wording(labelled->alphabet(), numbers, WordingFormat::Plain);
    auto folded = std::make_shared<FoldedSource>(std::make_shared<AnagramSource>(*m_listed, numbers),
                                                 labelled->foldedSummary(wording));
    return {std::move(labelled), std::move(folded), tr("Rub out the labels")};
}

QString AnagramWindow::shownCountText(int shown) const
{
    return tr("the first %n anagram(s)", nullptr, shown);
}

void AnagramWindow::resizeEvent(QResizeEvent *event)
{
    ListingWindow::resizeEvent(event);
    placeTools();
}
