/*
 * Shows a child window that lists every grouping of n elements in classes of k, chosen with the
 * tool-bar lists and number boxes, and draws them over a black listing area. The constructor
 * builds the status bar before the browser, which is stacked under it, and the browser before
 * createKeys, which sends keys to it. FormCreate then sizes, hints and fills the controls. The
 * refresh button plans the listing, hands a GroupingSource to the browser and starts a timer whose
 * single tick generates and draws all entries. Kind, element set, n and k are read back from the
 * controls each time, not kept separately.
 */
#include "combinator.h"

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
#include "groupingsource.h"
#include "listingbrowser.h"
#include "listinglayout.h"
#include "listingview.h"
#include "statustext.h"
#include "windowparts.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int HelpTopic = 701;
constexpr int ControlBarHeight = 26;
constexpr int ShownCountPanelWidth = 197;

// Rows of the text table.
constexpr int CaptionRow = 0;
// Each "First" row starts a block read by index: kinds, formulas and plurals by kind, element sets
// by entry, so element set 2 reads row 17 + 2 = 19, just before ElementSetHintRow.
constexpr int NewListingHintRow = 3;
constexpr int FirstFormulaRow = 5;
constexpr int FirstKindRow = 11;
constexpr int FirstElementSetRow = 17;
constexpr int ElementSetHintRow = 20;
constexpr int ClassHintRow = 21;
constexpr int ElementsLabelRow = 22;
constexpr int ElementsHintRow = 23;
constexpr int ShownLeadInRow = 24;
constexpr int FirstPluralRow = 25;
constexpr int ClassLabelRow = 31;
// Sizes both the element-set list entries and their shortcut keys.
constexpr int ElementSetCount = 3;


// A number box with its arrows, in the bold tool-bar font.
ChildToolBar::NumberBox spinner(QWidget *toolBar, const char *boxName, const char *arrowsName, int left,
                                int minimum, int maximum, int position)
{
    const ChildToolBar::NumberBox number = ChildToolBar::addNumberBox(toolBar, boxName, arrowsName, left);
    number.box->setFont(WindowParts::boldFont());
    // Focus only by mouse, never by Tab; the shortcuts in createKeys step the arrows instead.
    number.box->setFocusPolicy(Qt::ClickFocus);
    number.arrows->setRange(minimum, maximum);
    number.arrows->setPosition(position);
    return number;
}

} // namespace

Tcombina::Tcombina(ChildHost &host)
    : ChildForm(host, HelpTopic, ChildFrame::CloseButtonOnly)
    , m_drawingFont(Fonts::dialog(11))
{
    setObjectName(QStringLiteral("combina"));
    m_hints = new WindowParts::Hints(this);
    WindowParts::setListingWindowLook(this, m_drawingFont);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The refresh button starts this timer instead of calling Timer1Timer, so control goes back to
    // the event loop, where the update queued in aggiornaClick can run before the long drawing
    // loop.
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, &Tcombina::Timer1Timer);

    createStatusBar();
    createToolBar();
    createLabels();
    createBrowser();

    FormCreate();
    createKeys();
    nameControls();
    new FocusFrame(this);
}

Tcombina::~Tcombina() = default;

void Tcombina::createToolBar()
{
    barrasotto = new QWidget(this);
    barrasotto->setObjectName(QStringLiteral("barrasotto"));
    barrasotto->setGeometry(0, 0, width(), ControlBarHeight);
    barrasotto->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = createHintsMenu(barrasotto);
    connect(barrasotto, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(barrasotto->mapToGlobal(at)); });

    ToolBar1 = new QWidget(barrasotto);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // Each control's left edge is the previous left plus its width: 0 + 246 = 246 for the first
    // separator, 246 + 10 = 256 for telementi, and so on up to the help button at 466, which ends
    // at 490.
    ToolBar1->setGeometry(11, 2, 490, ChildToolBar::Height);

    const ImageList &images = host().imageList();
    tipo = WindowParts::addList(ToolBar1, "tipo", 0, 246);
    ChildToolBar::addSeparator(ToolBar1, "ToolButton1", 246, 10);
    telementi = WindowParts::addList(ToolBar1, "telementi", 256, 77);
    ChildToolBar::addSeparator(ToolBar1, "ToolButton2", 333, 8);
    // n starts at 3; k's range of 1 to 5 is replaced by updateClassControls in FormCreate.
    const ChildToolBar::NumberBox elements = spinner(ToolBar1, "elementi", "pelementi", 341, MinElements, MaxElements, 3);
    elementi = elements.box;
    pelementi = elements.arrows;
    ChildToolBar::addSeparator(ToolBar1, "ToolButton5", 380, 8);
    const ChildToolBar::NumberBox classSize = spinner(ToolBar1, "classe", "pclasse", 388, 1, 5, 2);
    classe = classSize.box;
    pclasse = classSize.arrows;
    ChildToolBar::addSeparator(ToolBar1, "ToolButton3", 427, 8);
    aggiorna = ChildToolBar::addToolButton(ToolBar1, "aggiorna", 435, images.icon(ImageList::Refresh));
    ChildToolBar::addSeparator(ToolBar1, "ToolButton4", 458, 8);
    aiuto = ChildToolBar::addToolButton(ToolBar1, "aiuto", 466, images.icon(ImageList::Help));

    // activated fires only on a user's choice, not on setCurrentIndex, which is why listGroupings
    // calls the handlers itself. telementi and pclasse have no handler; their values are read only
    // when a listing starts.
    connect(tipo, &QComboBox::activated, this, &Tcombina::tipoChange);
    connect(pelementi, &UpDown::changedByUser, this, &Tcombina::pelementiClick);
    connect(aggiorna, &QToolButton::clicked, this, &Tcombina::aggiornaClick);
    connect(aiuto, &QToolButton::clicked, this, &Tcombina::showHelp);
}

// The controls take no focus; these keys reach them from anywhere in the
// window, and F6 takes the focus to the listing and the explanation.
void Tcombina::createKeys()
{
    WindowShortcuts keys(this);
    for (int entry = 0; entry < KindCount; ++entry)
        keys.pickEntry(tipo, entry, ChildKeys::firstListEntry(entry));
    keys.openList(tipo, ChildKeys::openFirstList());
    for (int entry = 0; entry < ElementSetCount; ++entry)
        keys.pickEntry(telementi, entry, ChildKeys::secondListEntry(entry));
    keys.openList(telementi, ChildKeys::openSecondList());
    keys.step(pelementi, ChildKeys::raiseN(), ChildKeys::lowerN());
    keys.step(pclasse, ChildKeys::raiseK(), ChildKeys::lowerK());
    keys.click(aggiorna, {ChildKeys::start()});
    keys.clickWhenUnused(aggiorna, ChildKeys::enter());
    keys.click(aiuto, {ChildKeys::help()});
    // F6 and its reverse cycle the focus between the listing view and the explanation panel.
    keys.goRound({m_browser->view(), m_browser->panel()}, ChildKeys::nextPart(), ChildKeys::previousPart());
}

// What screen readers call the controls; the tool-tips describe them. On
// Linux a list is named by its current entry.
void Tcombina::nameControls()
{
    tipo->setAccessibleName(tr("Kind of grouping"));
    telementi->setAccessibleName(tr("Element set"));
    elementi->setAccessibleName(tr("Number of elements n"));
    pelementi->setAccessibleName(tr("Change n"));
    classe->setAccessibleName(tr("Class k"));
    pclasse->setAccessibleName(tr("Change k"));
    aggiorna->setAccessibleName(tr("List the groupings"));
    aiuto->setAccessibleName(tr("Help"));
}

void Tcombina::createBrowser()
{
    // The browser calls back for the style, so it gets the one built from the current plan, not
    // the one at construction.
    m_browser = new ListingBrowser(*this, m_picture, [this] { return listingStyle(); });
    // Over the listing, under the status bar that covers its bottom.
    m_browser->view()->stackUnder(barrastato);
    m_browser->setListingArea(listingArea());
    connect(m_browser, &ListingBrowser::statusChanged, this, &Tcombina::showShownCount);
}

void Tcombina::createLabels()
{
    // The bevel lies under the labels that stand in it.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Raised);
    Bevel1->lower();

    // Fixed places; their texts are set in FormCreate and aggiornaClick, each followed by
    // adjustSize.
    const QPoint places[] = {{40, 48}, {40, 72}, {40, 96}};
    QLabel **labels[] = {&Label1, &Label2, &Label3};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->setFont(WindowParts::boldFont());
        label->move(places[i]);
        *labels[i] = label;
    }
}

void Tcombina::createStatusBar()
{
    barrastato = new QFrame(this);
    barrastato->setObjectName(QStringLiteral("barrastato"));
    barrastato->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // An opaque silver bar over the bottom of the black listing area.
    barrastato->setAutoFillBackground(true);
    // Hidden until a listing shows fewer entries than planned or the browser reports a status.
    Panel1 = WindowParts::addStatusPanel(barrastato, "Panel1", Qt::black);
    Panel1->hide();
    Panel2 = WindowParts::addStatusPanel(barrastato, "Panel2", WindowParts::KindPanelBlue);
}

void Tcombina::FormCreate()
{
    for (QWidget *control : {static_cast<QWidget *>(aiuto), static_cast<QWidget *>(tipo),
                             static_cast<QWidget *>(telementi), static_cast<QWidget *>(pelementi),
                             static_cast<QWidget *>(pclasse), static_cast<QWidget *>(aggiorna)}) {
        control->setCursor(host().handCursor());
    }

    const ChildMetrics &bars = metrics();
    barrastato->setGeometry(0, height() - bars.StatusBarHeight, width(), bars.StatusBarHeight);
    Panel1->setGeometry(20, bars.StatusPanelTop, ShownCountPanelWidth, bars.StatusPanelHeight);
    // Panel2 keeps its x here; updateKindPanel places it against the right edge.
    Panel2->setGeometry(Panel2->x(), bars.StatusPanelTop, Panel2->width(), bars.StatusPanelHeight);

    const QFontMetrics windowMetrics(font());
    const int smallScreenDrop = WindowParts::onNarrowScreen(this) ? windowMetrics.height() : 0;
    // The bevel ends a quarter down the window: at height 400 with the 26-pixel tool bar it starts
    // at 26 and is 400 / 4 - 26 = 74 high, ending at 100, plus one font line on narrow screens.
    Bevel1->setGeometry(0, barrasotto->height(), width(), height() / 4 - barrasotto->height() + smallScreenDrop);

    // How many 'Q' widths fit across: 640 pixels at 10 per 'Q' gives 64, which PlanListing uses to
    // fit entries into rows.
    CharColumns = width() / windowMetrics.horizontalAdvance(QLatin1Char('Q'));
    LineHeight = 2 * windowMetrics.height();

    setWindowTitle(texts().text(CaptionRow));
    setHint(tipo, QStringLiteral("tipo"));
    setHint(telementi, texts().text(ElementSetHintRow));
    setHint(elementi, texts().text(ElementsHintRow));
    setHint(pelementi, texts().text(ElementsHintRow));
    setHint(classe, texts().text(ClassHintRow));
    setHint(pclasse, texts().text(ClassHintRow));
    setHint(aggiorna, texts().text(NewListingHintRow));
    setHint(aiuto, QStringLiteral("guida"));
    for (int i = 0; i < KindCount; ++i)
        tipo->addItem(texts().text(FirstKindRow + i));
    for (int i = 0; i < ElementSetCount; ++i)
        telementi->addItem(texts().text(FirstElementSetRow + i));

    // Both lists need an entry chosen before updateClassControls, since kind() reads tipo's
    // current index.
    tipo->setCurrentIndex(0);
    telementi->setCurrentIndex(0);
    updateClassControls();

    // One formula per kind; aggiornaClick reloads the chosen one and Label3 shows it with the
    // planned count appended.
    for (int i = 0; i < KindCount; ++i)
        FormulaTexts.append(texts().text(FirstFormulaRow + i));
    Label1->setText(texts().text(ElementsLabelRow));
    Label2->setText(texts().text(ClassLabelRow));
    Label3->setText(FormulaTexts.at(int(kind())));
    for (QLabel *label : {Label1, Label2, Label3})
        label->adjustSize();

    updateKindPanel();
}

void Tcombina::setHint(QWidget *control, const QString &text)
{
    m_hints->set(control, text);
}

Kind Tcombina::kind() const
{
    // List entries come from rows FirstKindRow + i in order, so the entry index matches the Kind
    // value.
    return Kind(tipo->currentIndex());
}

ElementSet Tcombina::elementSet() const
{
    return ElementSet(telementi->currentIndex());
}

QRect Tcombina::listingArea() const
{
    return WindowParts::listingArea(this, m_drawingFont);
}

QRect Tcombina::explanationArea() const
{
    // Widest reach of the three labels; they must be adjusted to their texts first, as
    // aggiornaClick does before calling this.
    int labelsRight = 0;
    for (const QLabel *label : {Label1, Label2, Label3})
        labelsRight = std::max(labelsRight, label->geometry().right());
    return WindowParts::toQRect(ExplanationArea({width(), barrasotto->height(), labelsRight,
                                                 Label3->geometry().bottom(), Bevel1->geometry().bottom()}));
}

// How a listing started now is drawn.
ListingStyle Tcombina::listingStyle() const
{
    // Built from m_plan, so it describes the last planned listing; after the first listing
    // m_drawingFont is the 16-point bold font.
    return {m_drawingFont, ElementAlphabet(m_plan.generation.elements),
            listingGeometry(m_drawingFont, height(), LineHeight, m_plan.cellWidth, m_plan.entriesPerRow)};
}

void Tcombina::updateClassControls()
{
    // The limit depends on the kind, n and the current k; the range is set before the position so
    // k lands inside the new maximum.
    const ClassLimit limit = UpdateClassLimit(kind(), pelementi->position(), pclasse->position());
    pclasse->setRange(1, limit.maximum);
    pclasse->setPosition(limit.classSize);
}

void Tcombina::updateKindPanel()
{
    const QString text = tipo->currentText();
    // Text width plus six 'A's of padding; with a 120-pixel text and 10-pixel 'A' the panel is 180
    // wide and starts at width() - 200, 20 pixels from the right edge.
    const int panelWidth = QFontMetrics(m_drawingFont).horizontalAdvance(text + QStringLiteral("AAAAAA"));
    Panel2->setGeometry(width() - panelWidth - 20, Panel2->y(), panelWidth, Panel2->height());
    Panel2->setText(text);
}

void Tcombina::tipoChange()
{
    updateClassControls();
    // For kinds without their own class, the k label is hidden and k is disabled, though its
    // position is still passed to PlanListing.
    const bool ownClass = hasOwnClass(kind());
    Label2->setVisible(ownClass);
    classe->setEnabled(ownClass);
    pclasse->setEnabled(ownClass);
    updateKindPanel();
}

void Tcombina::pelementiClick()
{
    updateClassControls();
}

void Tcombina::listGroupings(Kind kind, int n, int k)
{
    // Order matters: the kind first so the class limit uses it, then n so the limit follows the
    // new n, then k, then the listing.
    tipo->setCurrentIndex(int(kind));
    tipoChange();
    pelementi->setPosition(n);
    pelementiClick();
    pclasse->setPosition(k);
    aggiornaClick();
}

void Tcombina::aggiornaClick()
{
    // The count panel stays hidden until the new listing reports one.
    Panel1->hide();
    m_picture.clear(listingArea(), devicePixelRatioF());
    update(listingArea());
    ShownCount = 0;

    // The labels show the values that this listing uses, appended to their captions.
    Label1->setText(texts().text(ElementsLabelRow) + elementi->text());
    Label2->setText(texts().text(ClassLabelRow) + classe->text());
    // The plan fixes the count, cell width, entries per row and the generation setup from the
    // controls and the character columns.
    m_plan = PlanListing(kind(), elementSet(), pelementi->position(), pclasse->position(), CharColumns,
                         WindowParts::onNarrowScreen(this));
    m_drawingFont = Fonts::dialog(16, Fonts::Bold);
    FormulaTexts[int(kind())] = texts().text(FirstFormulaRow + int(kind()));
    Label3->setText(FormulaTexts.at(int(kind())) + QString::number(m_plan.count));
    for (QLabel *label : {Label1, Label2, Label3})
        label->adjustSize();
    // Both areas are set after the labels are resized, because explanationArea reads their
    // geometry.
    m_browser->setListingArea(listingArea());
    m_browser->setExplanationArea(explanationArea());
    // A reference, so the room granted below is written back into m_plan before the timer reads
    // it.
    GenerationSetup &generation = m_plan.generation;
    const ListingRoom room = m_browser->startListing(
        std::make_shared<GroupingSource>(generation.kind, generation.n, generation.k, generation.elements,
                                         Translations::numberLocale(texts().language())),
        {generation.maxEntries, m_plan.entriesPerRow, generation.k});
    // At another zoom than 100 % the area decides how many entries it shows.
    m_plan.entriesPerRow = room.entriesPerRow;
    // e.g. if the area holds only 500 entries, generation stops after 500 even when the plan
    // counts more.
    generation.maxEntries = room.maxEntries;

    Timer1->start();
    // Cleared again at the end of Timer1Timer.
    m_waitCursor.set(true);
}

void Tcombina::Timer1Timer()
{
    // One tick does the whole listing; the timer must not start another.
    Timer1->stop();
    // Taken after aggiornaClick stored the granted room, so the geometry matches what the browser
    // expects.
    const ListingStyle style = listingStyle();
    m_picture.setStyle(style);
    ArrangementGenerator generator(m_plan.generation);
    // next() returns null once the generator has nothing more to give.
    while (const Grouping *entry = generator.next()) {
        ShownCount = generator.keptCount();
        // Every pass adds one entry after the others, and an entry drawn
        // later covers an earlier one where they meet, so drawing the new
        // entry alone leaves the picture a redraw of all of them would. The
        // synchronous repaint lets the list grow before the user's eyes.
        repaint(m_picture.drawEntry(ShownCount, SymbolsOf(*entry, style.alphabet.elements).view()));
    }
    m_picture.finish();

    // Only a cut listing is reported: with a count of 720 and 500 entries shown, the panel shows
    // the lead-in, the kind's plural and 500. The French flag is passed along with the rows.
    if (ShownCount < m_plan.count) {
        const int kindIndex = int(m_plan.generation.kind);
        const std::string text = ShownCountText(texts().language() == Language::French,
                                                texts().text(ShownLeadInRow).toStdString(),
                                                texts().text(FirstPluralRow + kindIndex).toStdString(), ShownCount);
        showShownCount(QString::fromStdString(text));
    }
    // Tells the browser which style and how many entries were drawn.
    m_browser->listingDrawn(style, ShownCount);
    m_waitCursor.set(false);
}

void Tcombina::showShownCount(const QString &text)
{
    // Called by the timer and by the browser's statusChanged signal, always sized to the fixed
    // panel width.
    WindowParts::showInPanel(Panel1, text, ShownCountPanelWidth);
}

void Tcombina::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = listingArea();
    // Black first, so areas the picture does not cover stay black; the status bar is a child
    // widget and covers the bottom.
    painter.fillRect(area, Qt::black);
    m_picture.paint(painter, area);
}

void Tcombina::resizeEvent(QResizeEvent *event)
{
    ChildForm::resizeEvent(event);
    // The bars and bevel keep their heights and only follow the width; the status bar is pinned to
    // the new bottom and both areas are recomputed for the browser.
    barrasotto->resize(width(), barrasotto->height());
    Bevel1->resize(width(), Bevel1->height());
    const int barHeight = metrics().StatusBarHeight;
    barrastato->setGeometry(0, height() - barHeight, width(), barHeight);
    m_browser->setListingArea(listingArea());
    m_browser->setExplanationArea(explanationArea());
}
