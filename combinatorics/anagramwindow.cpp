/*
 * Lets the user describe a multiset, either as a typed word or as up to six counted symbols from a
 * chosen element set, and lists its distinct arrangements in a black listing area under a bevel of
 * labels. The constructor builds the parts in a fixed order (status bar, control bar, labels,
 * browser, texts, keys), then calls chooseInput to show one input's controls and lay out the tool
 * bar. startListing turns the input into an AnagramSetup through readInput, or shows a red fault
 * and keeps the last listing. With a valid setup it resets the picture, plans the room, hands an
 * AnagramSource to the ListingBrowser and starts a timer. On its first tick, drawListing draws
 * every generated entry into the shared ListingPicture. resizeEvent keeps the bars, panels, areas
 * and tool layout in step with the window size.
 */
#include "anagramwindow.h"

#include "anagramsource.h"
#include "colournames.h"
#include "common/childhost.h"
#include "common/childtoolbar.h"
#include "common/colours.h"
#include "common/focusframe.h"
#include "common/fonts.h"
#include "common/imagelist.h"
#include "common/translations.h"
#include "common/updown.h"
#include "common/windowshortcuts.h"
#include "explanationpanel.h"
#include "listingbrowser.h"
#include "listingview.h"
#include "markshapes.h"
#include "rankwording.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// The control bar spans the top of the window; the bevel starts at this height and explanationArea
// is given it as its top.
constexpr int ControlBarHeight = 26;
// Used both as the shown panel's width and as the width showShownCount fits its text into.
constexpr int ShownPanelWidth = 197;
// These widths are set on the controls in createToolBar and repeated in placeTools, which steps x
// by them; a change must be made in both places or controls will overlap.
constexpr int InputListWidth = 150;
constexpr int WordWidth = 170;
constexpr int ElementListWidth = 77;
// The count boxes and their arrows are not listed here: placeTools steps past them by their own
// widths.
constexpr int SymbolWidth = 16;
// Extra space after each count's arrows, before the next symbol.
constexpr int CountGap = 4;
// Two letters twice each, AABB, until the user counts otherwise.
constexpr std::array<int, MaxCountedSymbols> FirstCounts {2, 2, 0, 0, 0, 0};

// Rows of the text table.
constexpr int NewListingHintRow = 3;
constexpr int HelpHintRow = 4;
// Rows 17 to 19 name the element sets; they are added in order, and elementSet() casts the list
// index straight to ElementSet, so the rows must follow that enum.
constexpr int FirstElementSetRow = 17;
constexpr int ElementSetHintRow = 20;
// Used both for the list's items and for the shortcuts that pick each entry.
constexpr int ElementSetCount = 3;

const QColor FaultRed(176, 0, 0);

// The formula as the window shows it before a listing.
const QString GeneralFormula = QStringLiteral("P = n! / (n\u2081! \u00B7 n\u2082! \u00B7 \u2026 \u00B7 n\u1D63!)");

} // namespace

// Each create step relies on the ones before it: the browser stacks under the status bar, setTexts
// fills controls and panels already made, and createKeys needs the browser's view and panel.
AnagramWindow::AnagramWindow(ChildHost &host)
    : ChildForm(host, HelpTopic, ChildFrame::CloseButtonOnly)
    , m_drawingFont(Fonts::dialog(11))
{
    setObjectName(QStringLiteral("anagrams"));
    WindowParts::setListingWindowLook(this, m_drawingFont);

    // drawListing stops the timer on its first tick, so the one-millisecond timer only defers the
    // drawing until startListing has returned to the event loop.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("listingTimer"));
    m_timer->setInterval(1);
    connect(m_timer, &QTimer::timeout, this, &AnagramWindow::drawListing);

    createStatusBar();
    createControlBar();
    createLabels();
    createBrowser();
    setTexts();
    createKeys();
    nameControls();
    // Shows the controls of the list's first input, puts the focus in them and lays out the tool
    // bar; the window starts with the AABB counts ready.
    chooseInput();
    new FocusFrame(this);
}

AnagramWindow::~AnagramWindow() = default;

void AnagramWindow::createControlBar()
{
    m_controlBar = new QWidget(this);
    m_controlBar->setObjectName(QStringLiteral("controlBar"));
    m_controlBar->setGeometry(0, 0, width(), ControlBarHeight);
    // The hints menu pops up where the bar was right-clicked, mapped to screen coordinates.
    m_controlBar->setContextMenuPolicy(Qt::CustomContextMenu);
    m_hintsMenu = createHintsMenu(m_controlBar);
    connect(m_controlBar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_hintsMenu->popup(m_controlBar->mapToGlobal(at)); });

    m_toolBar = new QWidget(m_controlBar);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    // placeTools uses the tool bar's right edge to place the fault label, so this offset also
    // moves the fault.
    m_toolBar->move(11, 2);
    createToolBar();

    m_fault = new QLabel(m_controlBar);
    m_fault->setObjectName(QStringLiteral("fault"));
    m_fault->setTextFormat(Qt::PlainText);
    m_fault->setFont(WindowParts::boldFont());
    QPalette palette = m_fault->palette();
    palette.setColor(QPalette::WindowText, FaultRed);
    m_fault->setPalette(palette);
    // Stays hidden until showFault; hideFault hides it again whenever the input is chosen or a
    // listing starts.
    m_fault->hide();
}

void AnagramWindow::createToolBar()
{
    // Every tool-bar control is made at x 0; placeTools moves them once chooseInput knows which
    // input is shown.
    m_inputList = WindowParts::addList(m_toolBar, "inputList", 0, InputListWidth);
    ChildToolBar::addSeparator(m_toolBar, "inputSeparator", 0, 10);

    m_word = new QLineEdit(m_toolBar);
    m_word->setObjectName(QStringLiteral("word"));
    m_word->resize(WordWidth, ChildToolBar::Height);
    m_word->setPalette(ChildToolBar::colouredPalette(m_word->palette(), Qt::black, Qt::white));
    m_word->setFont(WindowParts::boldFont());
    // Up to 40 characters can be typed; the 2-to-12-letter rule is checked only in readInput,
    // which reports the length it found.
    m_word->setMaxLength(40);

    m_elementList = WindowParts::addList(m_toolBar, "elementList", 0, ElementListWidth);
    ChildToolBar::addSeparator(m_toolBar, "elementSeparator", 0, 8);
    createCountBoxes();

    const ImageList &images = host().imageList();
    ChildToolBar::addSeparator(m_toolBar, "listSeparator", 0, 8);
    m_listButton = ChildToolBar::addToolButton(m_toolBar, "listButton", 0, images.icon(ImageList::Refresh));
    ChildToolBar::addSeparator(m_toolBar, "helpSeparator", 0, 8);
    m_helpButton = ChildToolBar::addToolButton(m_toolBar, "helpButton", 0, images.icon(ImageList::Help));
    // Only the lists and buttons get the hand cursor; the arrows get theirs in createCountBoxes.
    for (QWidget *control : {static_cast<QWidget *>(m_inputList), static_cast<QWidget *>(m_elementList),
                             static_cast<QWidget *>(m_listButton), static_cast<QWidget *>(m_helpButton)})
        control->setCursor(host().handCursor());

    // QComboBox::activated is emitted only on the user's choice, not on setCurrentIndex, so
    // listWord and listCounts call chooseInput and chooseElementSet themselves.
    connect(m_inputList, &QComboBox::activated, this, &AnagramWindow::chooseInput);
    connect(m_elementList, &QComboBox::activated, this, &AnagramWindow::chooseElementSet);
    connect(m_listButton, &QToolButton::clicked, this, &AnagramWindow::startListing);
    connect(m_helpButton, &QToolButton::clicked, this, &AnagramWindow::showHelp);
}

// The counts are tab stops, unlike the other windows' numbers: there are
// six of them, and the up and down keys step the one with the focus.
void AnagramWindow::createCountBoxes()
{
    // One symbol label, box and arrows per element; FirstCounts is indexed by the same element
    // number.
    for (std::size_t element = 0; element < m_counts.size(); ++element) {
        CountBox &count = m_counts[element];
        count.symbol = new QLabel(m_toolBar);
        count.symbol->setObjectName(QStringLiteral("symbol%1").arg(element + 1));
        count.symbol->setTextFormat(Qt::PlainText);
        count.symbol->setAlignment(Qt::AlignCenter);
        count.symbol->setFont(WindowParts::boldFont());
        count.symbol->setAutoFillBackground(true);
        count.symbol->resize(SymbolWidth, ChildToolBar::Height);
        // The number box takes its object names as byte arrays: "count1", "countArrows1" and so
        // on, numbered from 1.
        const QByteArray box = QStringLiteral("count%1").arg(element + 1).toLatin1();
        const QByteArray arrows = QStringLiteral("countArrows%1").arg(element + 1).toLatin1();
        const ChildToolBar::NumberBox number = ChildToolBar::addNumberBox(m_toolBar, box, arrows, 0);
        number.box->setFont(WindowParts::boldFont());
        // A count may be 0, which leaves the element out; readInput checks that the counts add up
        // to 2 to 12.
        number.arrows->setRange(0, MaxMultisetSize);
        number.arrows->setPosition(FirstCounts[element]);
        number.arrows->setCursor(host().handCursor());
        count.box = number.box;
        count.arrows = number.arrows;
    }
}

void AnagramWindow::createLabels()
{
    // The bevel lies under the labels that stand in it.
    m_bevel = new QFrame(this);
    m_bevel->setObjectName(QStringLiteral("bevel"));
    m_bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
    // Lowered so that the labels made after it stay on top.
    m_bevel->lower();
    const QFontMetrics windowMetrics(font());
    // On a narrow screen the bevel reaches one text line lower.
    const int smallScreenDrop = WindowParts::onNarrowScreen(this) ? windowMetrics.height() : 0;
    // From the bottom of the control bar to a quarter of the window's height, plus any
    // narrow-screen drop.
    m_bevel->setGeometry(0, ControlBarHeight, width(), height() / 4 - ControlBarHeight + smallScreenDrop);

    m_inputLabel = new QLabel(this);
    m_inputLabel->setObjectName(QStringLiteral("inputLabel"));
    m_formulaLabel = new QLabel(this);
    m_formulaLabel->setObjectName(QStringLiteral("formulaLabel"));
    m_inputLabel->move(40, 48);
    m_formulaLabel->move(40, 72);
    for (QLabel *label : {m_inputLabel, m_formulaLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(WindowParts::boldFont());
    }

    // How many widths of "Q" fit across the window; PlanRoom uses it to fit entries to a row.
    m_charColumns = width() / windowMetrics.horizontalAdvance(QLatin1Char('Q'));
    // Two lines of the window font per listing line; listingStyle passes it to the listing
    // geometry.
    m_lineHeight = 2 * windowMetrics.height();
}

void AnagramWindow::createBrowser()
{
    // The browser shares m_picture and asks for the style each time it is needed, so it sees the
    // font and room that startListing sets later.
    m_browser = new ListingBrowser(*this, m_picture, [this] { return listingStyle(); });
    // Over the listing, under the status bar that covers its bottom.
    m_browser->view()->stackUnder(m_statusBar);
    m_browser->setListingArea(listingArea());
    // The browser's status text goes to the shown panel, as drawListing's own count does.
    connect(m_browser, &ListingBrowser::statusChanged, this, &AnagramWindow::showShownCount);
    // The counted colours show their marks as the listing draws them.
    if (auto *shapes = m_browser->findChild<QAction *>(QStringLiteral("shapedMarks")))
        connect(shapes, &QAction::toggled, this, &AnagramWindow::showCountSymbols);
}

void AnagramWindow::createStatusBar()
{
    const ChildMetrics &bars = metrics();
    m_statusBar = new QFrame(this);
    m_statusBar->setObjectName(QStringLiteral("statusBar"));
    m_statusBar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // An opaque silver bar over the bottom of the black listing area.
    m_statusBar->setAutoFillBackground(true);
    // Placed at the bottom before the browser exists, so that the listing view can be stacked
    // under it.
    m_statusBar->setGeometry(0, height() - bars.StatusBarHeight, width(), bars.StatusBarHeight);
    m_shownPanel = WindowParts::addStatusPanel(m_statusBar, "shownPanel", Qt::black);
    m_shownPanel->setGeometry(20, bars.StatusPanelTop, ShownPanelWidth, bars.StatusPanelHeight);
    // Shown only when showShownCount puts a text in it.
    m_shownPanel->hide();
    // Its geometry is set in setTexts, once the width of its text is known.
    m_kindPanel = WindowParts::addStatusPanel(m_statusBar, "kindPanel", WindowParts::KindPanelBlue);
}

// The controls take no keys of their own but the word and the counts;
// these reach them from anywhere in the window, and F6 takes the focus to
// the listing and the explanation.
void AnagramWindow::createKeys()
{
    WindowShortcuts keys(this);
    // One pick key for each of the input list's two entries.
    for (int entry = 0; entry < 2; ++entry)
        keys.pickEntry(m_inputList, entry, ChildKeys::firstListEntry(entry));
    keys.openList(m_inputList, ChildKeys::openFirstList());
    for (int entry = 0; entry < ElementSetCount; ++entry)
        keys.pickEntry(m_elementList, entry, ChildKeys::secondListEntry(entry));
    keys.openList(m_elementList, ChildKeys::openSecondList());
    keys.click(m_listButton, {ChildKeys::start()});
    keys.clickWhenUnused(m_listButton, ChildKeys::enter());
    keys.click(m_helpButton, {ChildKeys::help()});
    // F6 and its reverse move the focus round the listing view and the explanation panel.
    keys.goRound({m_browser->view(), m_browser->panel()}, ChildKeys::nextPart(), ChildKeys::previousPart());
    // eventFilter lets page keys through these fields.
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
    // A ShortcutOverride filtered out here is never accepted by the line edit, so the window's
    // shortcut handles the key instead.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        // The page actions are found by object name in the browser; a disabled one, with no pages
        // to turn, leaves the key to the field.
        for (const char *name : {"firstPage", "lastPage"}) {
            const auto *turn = m_browser->findChild<QAction *>(QString::fromLatin1(name));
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
    // Each count's names are set in showCountSymbols, since they name the current element.
    m_inputList->setAccessibleName(tr("What to arrange"));
    m_word->setAccessibleName(tr("Word"));
    m_elementList->setAccessibleName(tr("Element set"));
    m_listButton->setAccessibleName(tr("List the anagrams"));
    m_helpButton->setAccessibleName(tr("Help"));
    m_browser->view()->setAccessibleName(tr("Anagrams listed"));
    m_browser->panel()->setAccessibleName(tr("Where the marked anagram stands"));
}

void AnagramWindow::setTexts()
{
    setWindowTitle(tr("Anagrams"));
    // The order must match Input: input() casts the current index, and listWord sets
    // int(Input::Word).
    m_inputList->addItem(tr("a word"));
    m_inputList->addItem(tr("counted symbols"));
    for (int i = 0; i < ElementSetCount; ++i)
        m_elementList->addItem(texts().text(FirstElementSetRow + i));
    m_word->setPlaceholderText(tr("e.g. MISSISSIPPI"));

    // Parented to the window, so it lives as long as the window does.
    auto *hints = new WindowParts::Hints(this);
    hints->set(m_inputList, tr("a word, or symbols each counted"));
    hints->set(m_word, tr("a word of 2 to 12 letters"));
    hints->set(m_elementList, texts().text(ElementSetHintRow));
    for (const CountBox &count : m_counts) {
        // The box and its arrows share one hint.
        hints->set(count.box, tr("how many times the symbol occurs"));
        hints->set(count.arrows, tr("how many times the symbol occurs"));
    }
    hints->set(m_listButton, texts().text(NewListingHintRow));
    hints->set(m_helpButton, texts().text(HelpHintRow));

    m_inputLabel->setText(tr("The arrangements of a word with repeated letters"));
    // Before any listing the formula label shows the general formula; startListing replaces it
    // with the setup's own.
    m_formulaLabel->setText(GeneralFormula);
    for (QLabel *label : {m_inputLabel, m_formulaLabel})
        label->adjustSize();
    const QString kind = tr("anagrams");
    // The kind panel fits its text plus six "A" widths, measured in the drawing font.
    const int panelWidth = QFontMetrics(m_drawingFont).horizontalAdvance(kind + QStringLiteral("AAAAAA"));
    const ChildMetrics &bars = metrics();
    // Right-aligned 20 pixels from the window's edge; resizeEvent keeps that margin.
    m_kindPanel->setGeometry(width() - panelWidth - 20, bars.StatusPanelTop, panelWidth, bars.StatusPanelHeight);
    m_kindPanel->setText(kind);
}

AnagramWindow::Input AnagramWindow::input() const
{
    // A plain cast of the list index: entry 0 is the word, entry 1 the counts.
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
    // The counts' controls are shown whenever the word is not.
    const bool word = input() == Input::Word;
    // A new window has no focus in it yet: it opens with the caret where
    // the user types.
    QWidget *focused = focusWidget();
    // The focus is moved only if it was in no control, on the window itself, in the word or in a
    // count box; focus in the listing or the explanation stays there.
    const bool focusInInput = !focused || focused == m_word || focused == this
                              || std::any_of(m_counts.begin(), m_counts.end(),
                                             [focused](const CountBox &count) { return count.box == focused; });
    m_word->setVisible(word);
    m_elementList->setVisible(!word);
    // Disabled as well as hidden, so that its shortcuts cannot act on the hidden list.
    m_elementList->setEnabled(!word);
    // Found by the name given in createToolBar; placeTools finds it the same way.
    m_toolBar->findChild<QWidget *>(QStringLiteral("elementSeparator"))->setVisible(!word);
    for (const CountBox &count : m_counts) {
        for (QWidget *part : {static_cast<QWidget *>(count.symbol), static_cast<QWidget *>(count.box),
                              static_cast<QWidget *>(count.arrows)})
            part->setVisible(!word);
    }
    QWidget *first = word ? static_cast<QWidget *>(m_word) : m_counts.front().box;
    // A fault of the other input no longer says anything.
    hideFault();
    // With the first input control as proxy, focusing the window puts the caret in it.
    setFocusProxy(first);
    if (focusInInput)
        first->setFocus(Qt::OtherFocusReason);
    showCountSymbols();
    // The shown controls differ in width, so the layout and the fault's room change.
    placeTools();
}

void AnagramWindow::chooseElementSet()
{
    // Only the symbols and their names change; the counts keep their values.
    showCountSymbols();
}

// Left to right, the controls shown, each after the one before.
void AnagramWindow::placeTools()
{
    int x = 0;
    // Each part is looked up by object name, so these names must match the ones given when the
    // parts were made; an unknown name yields a null pointer.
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
                // A count's symbol, box and arrows are placed by their own widths, then CountGap
                // is added after each element.
                part->move(x, 0);
                x += part->width();
            }
            x += CountGap;
        }
    }
    place("listSeparator", 8);
    // Both buttons take 23 pixels, whatever size addToolButton gave them.
    place("listButton", 23);
    place("helpSeparator", 8);
    place("helpButton", 23);
    m_toolBar->resize(x, ChildToolBar::Height);
    // The fault starts 12 pixels right of the tool bar, whose geometry includes its 11-pixel
    // offset in the control bar.
    const int faultLeft = m_toolBar->geometry().right() + 1 + 12;
    // Clamped at 0 when the tool bar fills the control bar, leaving the fault no room.
    m_fault->setGeometry(faultLeft, 2, std::max(0, width() - faultLeft - 8), ChildToolBar::Height);
}

// Each count shows its element as the listing draws it: a yellow letter or
// digit, or the colour's mark, on the listing's black.
void AnagramWindow::showCountSymbols()
{
    const ListingAlphabet alphabet = ElementAlphabet(elementSet());
    for (std::size_t element = 0; element < m_counts.size(); ++element) {
        const CountBox &count = m_counts[element];
        // The element's character in the current set's listing alphabet.
        char32_t character = alphabet.characters.at(element);
        QColor colour = ListingPicture::EntryColour;
        // In a marks alphabet the character is a letter code: it is drawn as its shape, or as a
        // circle while shaped marks are off, in the colour that letter codes for.
        if (alphabet.marks()) {
            const char letter = char(character);
            character = ShapeCharacter(m_picture.shapedMarks() ? ShapeOf(letter) : MarkShape::Circle);
            colour = QColor::fromRgb(ColourOf(letter));
        }
        count.symbol->setText(QString::fromUcs4(&character, 1));
        count.symbol->setPalette(ChildToolBar::colouredPalette(count.symbol->palette(), Qt::black, colour));
        // Screen readers hear each count by its element's name, updated with the element set.
        const QString name = symbolName(int(element));
        count.box->setAccessibleName(tr("How many times %1 occurs").arg(name));
        count.arrows->setAccessibleName(tr("Change how many times %1 occurs").arg(name));
    }
}

// An element as screen readers and the labels name it: its letter or
// digit, or its colour.
QString AnagramWindow::symbolName(int element) const
{
    // Both lookups count elements from 1, so element 0 is name 1.
    if (elementSet() == ElementSet::Colours)
        return ColourNames::name(element + 1);
    return QString(QLatin1Char(ElementSymbol(elementSet(), element + 1)));
}

void AnagramWindow::listWord(const QString &word)
{
    // Programmatic selection emits no activated signal, so chooseInput is called directly before
    // the word is filled in.
    m_inputList->setCurrentIndex(int(Input::Word));
    chooseInput();
    m_word->setText(word);
    startListing();
}

void AnagramWindow::listCounts(ElementSet elements, std::span<const int> counts)
{
    // More counts than boxes are listed as a word of letters A, B, C and so on, each repeated as
    // many times as counted; the element set is then not used. For counts {2,1,1,1,1,1,1} the word
    // is "AABCDEFG".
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
    // Boxes beyond the given counts are set to 0.
    for (std::size_t element = 0; element < m_counts.size(); ++element)
        m_counts[element].arrows->setPosition(element < counts.size() ? counts[element] : 0);
    startListing();
}

std::optional<AnagramSetup> AnagramWindow::readInput()
{
    if (input() == Input::Word) {
        const std::u32string text = m_word->text().toStdU32String();
        // Each fault case shows a message and returns no setup, so startListing leaves the last
        // listing as it was.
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
            // A blank gets its own message; any other non-letter is quoted.
            if (IsBlank(word.character))
                showFault(tr("A word has no blanks in it."));
            else
                showFault(tr("“%1” is not a letter.").arg(QString::fromUcs4(&word.character, 1)));
            break;
        case MultisetFault::TooShort:
        // Both cases give the same message, quoting the length ReadWord counted.
        case MultisetFault::TooLong:
            showFault(tr("A word has 2 to 12 letters, not %1.").arg(word.length));
            break;
        }
        return std::nullopt;
    }
    std::array<int, MaxCountedSymbols> perElement {};
    // The counts are read from the arrows' positions, not from the boxes' text.
    for (std::size_t element = 0; element < m_counts.size(); ++element)
        perElement[element] = m_counts[element].arrows->position();
    const CountedSymbols counted = ReadCounts(perElement);
    if (!counted.ok()) {
        // For counts that are all 0 the message reads "add up to 0".
        showFault(tr("The counts add up to %1: they must add up to 2 to 12.").arg(counted.total));
        return std::nullopt;
    }
    // Built from the counts, the chosen set and the colours' initials.
    return SetupOf(counted, elementSet(), ColourNames::initials());
}

void AnagramWindow::showFault(const QString &text)
{
    m_fault->setText(text);
    // The tool-tip repeats the text, which may be cut off by the label's width.
    m_fault->setToolTip(text);
    m_fault->show();
    (input() == Input::Word ? static_cast<QWidget *>(m_word) : m_counts.front().box)->setAccessibleDescription(text);
}

void AnagramWindow::hideFault()
{
    m_fault->hide();
    // Both descriptions are cleared, as the fault may have been set on either input.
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
    // Each symbol is worded as a one-symbol entry and followed by its multiplicity.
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
    // The count is grouped by the language's number locale: 34650 shows as "34,650" in English.
    const QLocale numbers = Translations::numberLocale(texts().language());
    return QStringLiteral("P = %1 = %2")
        .arg(QString::fromStdString(FactorialsText(setup.formula)), numbers.toString(qint64(setup.formula.count)));
}

// In units of "Q": as many as symbols, or more where letters such as M and
// W are wider than Q. Every arrangement holds the same letters, so the word
// itself measures them all.
int AnagramWindow::entryWidth(const AnagramSetup &setup) const
{
    // In a marks alphabet each symbol takes one unit.
    const int length = setup.multiset.size();
    if (setup.alphabet.marks())
        return length;
    std::u32string letters;
    for (std::uint8_t symbol = 0; symbol < setup.multiset.symbolCount; ++symbol)
        letters.append(setup.multiset.multiplicities[symbol], setup.alphabet.characters.at(symbol));
    const QFontMetrics metrics(m_drawingFont);
    const int qw = metrics.horizontalAdvance(QLatin1Char('Q'));
    const int textWidth = metrics.horizontalAdvance(QString::fromStdU32String(letters));
    // Rounded up in Q widths and never fewer than the symbols: five letters measuring 5.4 Q widths
    // give 6. It uses m_drawingFont, so startListing sets the listing font before calling it.
    return std::max(length, (textWidth + qw - 1) / qw);
}

QRect AnagramWindow::listingArea() const
{
    return WindowParts::listingArea(this, m_drawingFont);
}

QRect AnagramWindow::explanationArea() const
{
    // Right of the wider of the two labels, from the control bar down to the bottom of the bevel,
    // as ExplanationArea computes it.
    const int labelsRight = std::max(m_inputLabel->geometry().right(), m_formulaLabel->geometry().right());
    return WindowParts::toQRect(ExplanationArea({width(), ControlBarHeight, labelsRight,
                                                 m_formulaLabel->geometry().bottom(), m_bevel->geometry().bottom()}));
}

ListingStyle AnagramWindow::listingStyle() const
{
    // Depends on m_room, so it is valid only after startListing has planned the room.
    return {m_drawingFont, m_setup.alphabet,
            listingGeometry(m_drawingFont, height(), m_lineHeight, m_room.cellWidth, m_room.entriesPerRow)};
}

// Input that breaks a rule is answered beside the tool bar and changes
// nothing else: the last listing, its labels and its pages stay.
void AnagramWindow::startListing()
{
    const std::optional<AnagramSetup> setup = readInput();
    // A fault has already been shown by readInput.
    if (!setup)
        return;
    hideFault();
    m_shownPanel->hide();
    // The picture is cleared at the device pixel ratio and the area is repainted black before the
    // new entries come.
    m_picture.clear(listingArea(), devicePixelRatioF());
    update(listingArea());
    m_shown = 0;

    m_setup = *setup;
    // The listing is drawn in a bold 16-point font, replacing the 11-point one of construction.
    m_drawingFont = Fonts::dialog(16, Fonts::Bold);
    const int entryUnits = entryWidth(m_setup);
    // A first plan from the entry width; the browser's startListing returns the room that is kept.
    m_room = PlanRoom(entryUnits, m_charColumns, WindowParts::onNarrowScreen(this));
    m_inputLabel->setText(inputText(m_setup));
    m_formulaLabel->setText(formulaText(m_setup));
    for (QLabel *label : {m_inputLabel, m_formulaLabel})
        label->adjustSize();
    // The areas are set after the labels are resized, since explanationArea depends on their
    // geometry.
    m_browser->setListingArea(listingArea());
    m_browser->setExplanationArea(explanationArea());
    const QLocale numbers = Translations::numberLocale(texts().language());
    m_room = m_browser->startListing(std::make_shared<AnagramSource>(m_setup, numbers),
                            {m_room.maxEntries, m_room.entriesPerRow, entryUnits});

    // drawListing runs on the timer's first tick; the wait cursor shows until it ends.
    m_timer->start();
    m_waitCursor.set(true);
}

void AnagramWindow::drawListing()
{
    // One tick does the whole listing; the timer must not start another.
    m_timer->stop();
    const ListingStyle style = listingStyle();
    m_picture.setStyle(style);
    // The generator yields at most the room's maxEntries arrangements.
    MultisetGenerator generator(m_setup.multiset, m_room.maxEntries);
    while (const MultisetArrangement *entry = generator.next()) {
        // m_shown follows the generator's kept count, which drawEntry uses as the entry's number.
        m_shown = generator.keptCount();
        // As in the combinatorics window: each new entry is drawn over the
        // picture, and the synchronous repaint lets the list grow before
        // the user's eyes.
        repaint(m_picture.drawEntry(m_shown, entry->view()));
    }
    m_picture.finish();
    // Only a listing cut short by the room says how many anagrams it shows.
    if (m_shown < m_setup.formula.count)
        showShownCount(tr("the first %n anagram(s)", nullptr, m_shown));
    // The browser is told the style and count so it can set up pages and the explanation.
    m_browser->listingDrawn(style, m_shown);
    m_waitCursor.set(false);
}

void AnagramWindow::showShownCount(const QString &text)
{
    WindowParts::showInPanel(m_shownPanel, text, ShownPanelWidth);
}

void AnagramWindow::paintListing(QPainter &painter) const
{
    const QRect area = listingArea();
    // The area is filled black first; the picture draws its entries on top.
    painter.fillRect(area, Qt::black);
    m_picture.paint(painter, area);
}

void AnagramWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintListing(painter);
}

void AnagramWindow::resizeEvent(QResizeEvent *event)
{
    ChildForm::resizeEvent(event);
    // The bars and the bevel keep their heights and take the new width.
    m_controlBar->resize(width(), m_controlBar->height());
    m_bevel->resize(width(), m_bevel->height());
    const int barHeight = metrics().StatusBarHeight;
    m_statusBar->setGeometry(0, height() - barHeight, width(), barHeight);
    // The kind panel keeps its 20-pixel margin from the right edge.
    m_kindPanel->move(width() - m_kindPanel->width() - 20, m_kindPanel->y());
    m_browser->setListingArea(listingArea());
    m_browser->setExplanationArea(explanationArea());
    // Relaid so the fault label's width follows the new window width.
    placeTools();
}
