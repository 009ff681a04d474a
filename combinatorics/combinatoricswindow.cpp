/*
 * Builds the combinatorics window on top of ListingWindow: the constructor creates the tool bar
 * with its two lists and two number boxes, then the three labels, the texts and the keys. Changing
 * the kind or n goes through updateClassControls, which asks UpdateClassLimit for the class range
 * and brings the class arrows into it. startListing plans the listing from the controls, writes n,
 * the class and the count into the labels, records the plan's setup in m_listed and hands a
 * GroupingSource to the listing window. shownCountText and formulaViews read m_listed rather than
 * the controls, so they keep describing the listing on the screen after the user moves a control.
 */
#include "combinatoricswindow.h"

#include "common/childhost.h"
#include "common/childtoolbar.h"
#include "common/focusframe.h"
#include "common/imagelist.h"
#include "common/translations.h"
#include "common/updown.h"
#include "common/windowshortcuts.h"
#include "groupingsource.h"
#include "kinds.h"
#include "listingplan.h"
#include "listing/foldedsource.h"
#include "listing/statustext.h"
#include "orderforgottensource.h"
#include "pascalsplitsource.h"
#include "starsandbarssource.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <tuple>

namespace {

// The help topic handed to the ListingWindow base.
constexpr int HelpTopic = 701;

// Rows of the text table.
constexpr int CaptionRow = 0;
constexpr int NewListingHintRow = 3;
constexpr int FirstElementSetRow = 17;
constexpr int ElementSetHintRow = 20;
constexpr int ClassHintRow = 21;
constexpr int ElementsLabelRow = 22;
constexpr int ElementsHintRow = 23;
constexpr int ShownLeadInRow = 24;
constexpr int ClassLabelRow = 31;
// The element-set list holds three entries, read from rows 17, 18 and 19, just before
// ElementSetHintRow.
constexpr int ElementSetCount = 3;

// Object names handed to the ListingWindow base together with the help topic.
const ListingWindow::PartNames OwnPartNames {"barrasotto", "Bevel1", "barrastato", "Panel1", "Panel2", "Timer1"};

// A number box with its arrows, in the bold tool-bar font.
ChildToolBar::NumberBox spinner(QWidget *toolBar, const char *boxName, const char *arrowsName, int left,
                                int minimum, int maximum, int position)
{
    const ChildToolBar::NumberBox number = ChildToolBar::addNumberBox(toolBar, boxName, arrowsName, left);
    number.box->setFont(WindowParts::boldFont());
    // A click can still focus the box, but no tab stop lands on it; createKeys gives the keyboard
    // its way in.
    number.box->setFocusPolicy(Qt::ClickFocus);
    number.arrows->setRange(minimum, maximum);
    number.arrows->setPosition(position);
    return number;
}

} // namespace

CombinatoricsWindow::CombinatoricsWindow(ChildHost &host)
    : ListingWindow(host, HelpTopic, OwnPartNames)
{
    setObjectName(QStringLiteral("combina"));
    // setTexts fills the lists and labels, and createKeys and nameControls refer to them, so these
    // calls must come after createToolBar and createLabels.
    createToolBar();
    createLabels();
    setTexts();
    createKeys();
    nameControls();
    new FocusFrame(this);
}

CombinatoricsWindow::~CombinatoricsWindow() = default;

void CombinatoricsWindow::createToolBar()
{
    m_toolBar = new QWidget(controlBar());
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setGeometry(11, 2, 490, ChildToolBar::Height);

    m_kindList = WindowParts::addList(m_toolBar, "tipo", 0, 246);
    ChildToolBar::addSeparator(m_toolBar, "ToolButton1", 246, 10);
    m_elementSetList = WindowParts::addList(m_toolBar, "telementi", 256, 77);
    ChildToolBar::addSeparator(m_toolBar, "ToolButton2", 333, 8);
    // n starts at 3 within MinElements to MaxElements (1 to 6).
    const ChildToolBar::NumberBox elements = spinner(m_toolBar, "elementi", "pelementi", 341, MinElements, MaxElements, 3);
    m_nBox = elements.box;
    m_nArrows = elements.arrows;
    ChildToolBar::addSeparator(m_toolBar, "ToolButton5", 380, 8);
    // The class starts at 2 in 1 to 5; setTexts then replaces this range with the one the first
    // kind and n give.
    const ChildToolBar::NumberBox classSize = spinner(m_toolBar, "classe", "pclasse", 388, 1, 5, 2);
    m_classBox = classSize.box;
    m_classArrows = classSize.arrows;
    addListingButtons(m_toolBar, {"ToolButton3", "aggiorna", "ToolButton4", "aiuto"}, 427);
    // Only the lists and the arrows get the hand cursor; the two boxes keep theirs.
    for (QWidget *control : {static_cast<QWidget *>(m_kindList), static_cast<QWidget *>(m_elementSetList),
                             static_cast<QWidget *>(m_nArrows), static_cast<QWidget *>(m_classArrows)}) {
        control->setCursor(host().handCursor());
    }

    // Only the kind and n need a reaction at once; the element set and the class are read when a
    // listing starts.
    connect(m_kindList, &QComboBox::activated, this, &CombinatoricsWindow::chooseKind);
    connect(m_nArrows, &UpDown::changedByUser, this, &CombinatoricsWindow::changeN);
}

void CombinatoricsWindow::createLabels()
{
    m_elementsLabel = addLabel("Label1", {40, 48});
    m_classLabel = addLabel("Label2", {40, 72});
    m_formulaLabel = addLabel("Label3", {40, 96});
}

// The controls take no focus; these keys reach them from anywhere in the
// window, and F6 takes the focus to the listing and the explanation.
void CombinatoricsWindow::createKeys()
{
    WindowShortcuts keys(this);
    // One key per kind, KindCount of them, and one per element set below.
    for (int entry = 0; entry < KindCount; ++entry)
        keys.pickEntry(m_kindList, entry, ChildKeys::firstListEntry(entry));
    keys.openList(m_kindList, ChildKeys::openFirstList());
    for (int entry = 0; entry < ElementSetCount; ++entry)
        keys.pickEntry(m_elementSetList, entry, ChildKeys::secondListEntry(entry));
    keys.openList(m_elementSetList, ChildKeys::openSecondList());
    keys.step(m_nArrows, ChildKeys::raiseN(), ChildKeys::lowerN());
    keys.step(m_classArrows, ChildKeys::raiseK(), ChildKeys::lowerK());
    addListingKeys(keys);
}

// What screen readers call the controls; the tool-tips describe them. On
// Linux a list is named by its current entry.
void CombinatoricsWindow::nameControls()
{
    m_kindList->setAccessibleName(tr("Kind of grouping"));
    m_elementSetList->setAccessibleName(tr("Element set"));
    m_nBox->setAccessibleName(tr("Number of elements n"));
    m_nArrows->setAccessibleName(tr("Change n"));
    m_classBox->setAccessibleName(tr("Class k"));
    m_classArrows->setAccessibleName(tr("Change k"));
    listButton()->setAccessibleName(tr("List the groupings"));
}

void CombinatoricsWindow::setTexts()
{
    setWindowTitle(texts().text(CaptionRow));
    setHint(m_kindList, QStringLiteral("tipo"));
    setHint(m_elementSetList, texts().text(ElementSetHintRow));
    setHint(m_nBox, texts().text(ElementsHintRow));
    setHint(m_nArrows, texts().text(ElementsHintRow));
    setHint(m_classBox, texts().text(ClassHintRow));
    setHint(m_classArrows, texts().text(ClassHintRow));
    setHint(listButton(), texts().text(NewListingHintRow));
    setHint(helpButton(), QStringLiteral("guida"));
    // The kinds are added in the order of Kind, so an entry's index is its kind's number, which
    // kind() relies on.
    for (int i = 0; i < KindCount; ++i)
        m_kindList->addItem(texts().text(TraitsOf(Kind(i)).nameRow));
    for (int i = 0; i < ElementSetCount; ++i)
        m_elementSetList->addItem(texts().text(FirstElementSetRow + i));

    m_kindList->setCurrentIndex(0);
    m_elementSetList->setCurrentIndex(0);
    // Brings the class into the range of the first kind and n = 3; for a kind without repetition
    // this is 1 to 2, and a class of 2 stays.
    updateClassControls();

    m_elementsLabel->setText(texts().text(ElementsLabelRow));
    m_classLabel->setText(texts().text(ClassLabelRow));
    // Before any listing the formula label shows only the row's text; startListing appends the
    // count.
    m_formulaLabel->setText(texts().text(TraitsOf(kind()).formulaRow));
    fitLabels();

    updateKindPanel();
}

Kind CombinatoricsWindow::kind() const
{
    return Kind(m_kindList->currentIndex());
}

ElementSet CombinatoricsWindow::elementSet() const
{
    return ElementSet(m_elementSetList->currentIndex());
}

void CombinatoricsWindow::updateClassControls()
{
    // With repetition the range is 1 to MaxClass; otherwise it is 1 to max(1, n − 1), so n = 4
    // with a class of 5 gives a range of 1 to 3 and a class of 3.
    const ClassLimit limit = UpdateClassLimit(kind(), m_nArrows->position(), m_classArrows->position());
    m_classArrows->setRange(1, limit.maximum);
    m_classArrows->setPosition(limit.classSize);
}

void CombinatoricsWindow::updateKindPanel()
{
    setKindPanelText(m_kindList->currentText());
}

void CombinatoricsWindow::chooseKind()
{
    updateClassControls();
    // A kind whose class is n hides the class label and disables its box and arrows.
    const bool ownClass = hasOwnClass(kind());
    m_classLabel->setVisible(ownClass);
    m_classBox->setEnabled(ownClass);
    m_classArrows->setEnabled(ownClass);
    updateKindPanel();
}

void CombinatoricsWindow::changeN()
{
    updateClassControls();
}

void CombinatoricsWindow::listGroupings(Kind kind, int n, int k)
{
    // The kind is set first so that changeN computes the class range for the new kind with the new
    // n; k is set last, once that range is in place.
    m_kindList->setCurrentIndex(int(kind));
    chooseKind();
    m_nArrows->setPosition(n);
    changeN();
    m_classArrows->setPosition(k);
    startListing();
}

void CombinatoricsWindow::startListing()
{
    // The labels, the formula row and the source all take kind, n and k from plan.generation, not
    // from the controls.
    const ListingPlan plan = PlanListing(kind(), elementSet(), m_nArrows->position(), m_classArrows->position(),
                                         charColumns(), WindowParts::onNarrowScreen(this));
    const GenerationSetup &listed = plan.generation;
    m_elementsLabel->setText(texts().text(ElementsLabelRow) + m_nBox->text());
    m_classLabel->setText(texts().text(ClassLabelRow) + m_classBox->text());
    m_formulaLabel->setText(texts().text(TraitsOf(listed.kind).formulaRow) + QString::number(plan.count));
    // Recorded before the listing starts; shownCountText and formulaViews read this and not the
    // controls.
    m_listed = listed;
    listSource(std::make_shared<GroupingSource>(listed.kind, listed.n, listed.k, listed.elements,
                                                Translations::numberLocale(texts().language())),
               listed.k);
}

QString CombinatoricsWindow::shownCountText(int shown) const
{
    return QString::fromStdString(ShownCountText(texts().language() == Language::French,
                                                 texts().text(ShownLeadInRow).toStdString(),
                                                 texts().text(TraitsOf(m_listed.kind).pluralRow).toStdString(), shown));
}

ListingWindow::FormulaViews CombinatoricsWindow::formulaViews() const
{
    const QLocale numbers = Translations::numberLocale(texts().language());
    // Copies the listed setup's fields into local names for the views below.
    const auto [kind, elements, n, k] = std::tuple(m_listed.kind, m_listed.elements, m_listed.n, m_listed.k);
    // For kinds that regroup, the first view is the regrouped source, and the second is the set
    // kind's groupings folded under the regrouped source's summary, worded in plain format.
    if (OrderForgottenSource::regroups(kind)) {
        auto regrouped = std::make_shared<OrderForgottenSource>(kind, n, k, elements, numbers);
        const RankWording wording(regrouped->alphabet(), numbers, WordingFormat::Plain);
        auto sets = std::make_shared<GroupingSource>(OrderForgottenSource::setKind(kind), n, k, elements, numbers);
        auto folded = std::make_shared<FoldedSource>(std::move(sets), regrouped->foldedSummary(wording));
        return {std::move(regrouped), std::move(folded), {}};
    }
    // Combinations with repetition and simple combinations get one view each; any other kind gets
    // none.
    if (kind == Kind::CombinationsWithRepetition)
        return {std::make_shared<StarsAndBarsSource>(n, k, elements, numbers), nullptr, {}};
    if (kind == Kind::SimpleCombinations)
        return {std::make_shared<PascalSplitSource>(n, k, elements, numbers), nullptr, {}};
    return {};
}
