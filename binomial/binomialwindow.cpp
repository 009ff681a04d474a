/*
 * The window builds its bars, headings and drawing area, then keeps two states apart: m_choice,
 * the n, k and mode that the controls show and change, and m_request with m_drawing, the case
 * frozen by the last draw click and its plan. showChoice mirrors the choice into the boxes after
 * every change. onDrawClicked copies the choice into the request and plans it. paintEvent paints
 * the plan's text pieces under the zoom's transform. A zoom change plans the same request again,
 * so the headings and the triangle's cells follow. The cells pass listing requests to the
 * BinomialHost, and PictureCommands drives copy, save and print.
 */
#include "binomialwindow.h"

#include "binomial/binomialhost.h"
#include "binomial/coefficients.h"
#include "binomial/picturetext.h"
#include "binomial/trianglecells.h"
#include "common/accessiblepicture.h"
#include "common/childhost.h"
#include "common/childtoolbar.h"
#include "common/colours.h"
#include "common/focusframe.h"
#include "common/fonts.h"
#include "common/imagelist.h"
#include "common/picture.h"
#include "common/picturecommands.h"
#include "common/pictureprinter.h"
#include "common/picturesaver.h"
#include "common/plaintext.h"
#include "common/updown.h"
#include "common/windowshortcuts.h"
#include "localisation/textrows.h"
#include "localisation/utf8.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 702;
// Where the headings stand at 100 %; the title's top follows the drawing.
constexpr QPoint HeadingPlace(16, 56);
constexpr int TitleLeft = 16;

void setColours(QWidget *widget, const QColor &background, const QColor &text)
{
    widget->setPalette(ChildToolBar::colouredPalette(widget->palette(), background, text));
}

// Touches only what differs, so that a box whose number stays keeps its
// selection.
void showArrows(UpDown *arrows, int minimum, int maximum, int position)
{
    if (arrows->minimum() != minimum || arrows->maximum() != maximum)
        arrows->setRange(minimum, maximum);
    if (arrows->position() != position)
        arrows->setPosition(position);
}

} // namespace

BinomialWindow::BinomialWindow(ChildHost &host, BinomialHost &listings)
    : ChildForm(host, HelpTopic)
    , m_listings(listings)
{
    setObjectName(QStringLiteral("binomio"));
    setFont(Fonts::serif(11, Fonts::Bold));
    setColours(this, Qt::black, Qt::white);

    createControlBar();
    createBottomBar();
    createHeadings();
    m_hintsMenu = createHintsMenu(this);
    m_picture = new AccessiblePicture(this);
    m_picture->setObjectName(QStringLiteral("picture"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_controlBar);
    layout->addWidget(m_picture, 1);
    layout->addWidget(m_bottomBar);

    // startUp fills in controls made by the three calls above, so it must come after them.
    // nameControls names m_triangleCells, so that must exist first. The picture commands take the
    // hints menu's actions, so they are made last.
    startUp();
    createTriangleCells();
    createKeys();
    nameControls();
    createPictureCommands();
    new FocusFrame(this);
}

void BinomialWindow::createControlBar()
{
    m_controlBar = new QWidget(this);
    m_controlBar->setObjectName(QStringLiteral("ControlBar1"));
    m_controlBar->setFixedHeight(30);
    m_controlBar->setAutoFillBackground(true);
    setColours(m_controlBar, Colours::Silver, Qt::black);

    m_toolBar = new QWidget(m_controlBar);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    // The items below are laid out left to right at fixed x positions. Each 8-wide separator fills
    // the gap between two items, and the help button at 222 is the last of them.
    m_toolBar->setGeometry(11, 2, 246, ChildToolBar::Height);
    createToolBar();
}

void BinomialWindow::createToolBar()
{
    m_mode = new QComboBox(m_toolBar);
    m_mode->setObjectName(QStringLiteral("tipo"));
    m_mode->setGeometry(0, 0, 89, 21);
    // The box takes focus only from a click; the keys set up in createKeys reach it from anywhere
    // in the window.
    m_mode->setFocusPolicy(Qt::ClickFocus);
    // A plain item delegate honours the fixed item height.
    m_mode->setItemDelegate(new QStyledItemDelegate(m_mode));
    setColours(m_mode, Qt::black, Qt::white);
    // activated is sent only for a user's choice, not for the setCurrentIndex in startUp, so the
    // choice is not read back there.
    connect(m_mode, &QComboBox::activated, this, &BinomialWindow::onModeChanged);

    ChildToolBar::addSeparator(m_toolBar, "ToolButton3", 89, 8);

    const ChildToolBar::NumberBox exponent = ChildToolBar::addNumberBox(m_toolBar, "potenza", "ppotenza", 97);
    m_exponent = exponent.box;
    m_exponentArrows = exponent.arrows;
    m_exponent->setFocusPolicy(Qt::ClickFocus);
    connect(m_exponentArrows, &UpDown::changedByUser, this, &BinomialWindow::onExponentArrowClicked);

    ChildToolBar::addSeparator(m_toolBar, "ToolButton2", 136, 8);

    const ChildToolBar::NumberBox index = ChildToolBar::addNumberBox(m_toolBar, "coeff", "pcoeff", 144);
    m_coefficient = index.box;
    m_coefficientArrows = index.arrows;
    connect(m_coefficientArrows, &UpDown::changedByUser, this, &BinomialWindow::onCoefficientArrowClicked);

    ChildToolBar::addSeparator(m_toolBar, "ToolButton4", 183, 8);

    m_drawButton = ChildToolBar::addToolButton(m_toolBar, "via", 191, host().imageList().icon(ImageList::Refresh));
    connect(m_drawButton, &QToolButton::clicked, this, &BinomialWindow::onDrawClicked);

    ChildToolBar::addSeparator(m_toolBar, "ToolButton1", 214, 8);

    m_helpButton = ChildToolBar::addToolButton(m_toolBar, "aiuto", 222, host().imageList().icon(ImageList::Help));
    m_helpButton->setToolTip(QStringLiteral("guida"));
    connect(m_helpButton, &QToolButton::clicked, this, &BinomialWindow::showHelp);
}

void BinomialWindow::createBottomBar()
{
    m_bottomBar = new QFrame(this);
    m_bottomBar->setObjectName(QStringLiteral("sotto"));
    // A raised outer and a lowered inner bevel.
    m_bottomBar->setFrameStyle(QFrame::Box | QFrame::Raised);
    m_bottomBar->setAutoFillBackground(true);
    setColours(m_bottomBar, Colours::Silver, Qt::black);
}

void BinomialWindow::createHeadings()
{
    m_coefficientHeading = new QLabel(this);
    m_coefficientHeading->setObjectName(QStringLiteral("StaticText1"));
    // This is the place at 100 %; showZoom moves it to the zoomed place.
    m_coefficientHeading->move(HeadingPlace);
    m_titleHeading = new QLabel(this);
    m_titleHeading->setObjectName(QStringLiteral("StaticText2"));
    // The title's y is set by showHeadings once a drawing says where the title stands; until the
    // first drawing both headings stay hidden.
    m_titleHeading->move(TitleLeft, 0);
    for (QLabel *heading : {m_coefficientHeading, m_titleHeading}) {
        heading->setTextFormat(Qt::PlainText);
        heading->setAutoFillBackground(true);
        heading->hide();
    }
}

// The controls take no focus; these keys reach them from anywhere in the
// window.
void BinomialWindow::createKeys()
{
    WindowShortcuts keys(this);
    // A mode's number is also its entry's index. This holds because startUp adds the formula entry
    // before the coefficient entry, and onModeChanged converts the index back the same way.
    for (Binomial::Mode mode : {Binomial::Mode::Formula, Binomial::Mode::Coefficient})
        keys.pickEntry(m_mode, int(mode), ChildKeys::firstListEntry(int(mode)));
    keys.openList(m_mode, ChildKeys::openFirstList());
    keys.step(m_exponentArrows, ChildKeys::raiseN(), ChildKeys::lowerN());
    keys.step(m_coefficientArrows, ChildKeys::raiseK(), ChildKeys::lowerK());
    keys.click(m_drawButton, {ChildKeys::start()});
    keys.clickWhenUnused(m_drawButton, ChildKeys::enter());
    keys.click(m_helpButton, {ChildKeys::help()});
    // There is only one other part, so next and previous both toggle between the window and the
    // triangle.
    keys.call({ChildKeys::nextPart(), ChildKeys::previousPart()}, [this] { switchToTriangle(); });
}

// Over the drawing area, above the picture's reader.
void BinomialWindow::createTriangleCells()
{
    m_triangleCells = new TriangleCells(
        this, [this](int n) { return m_listings.combinationLimits(n); }, host().handCursor());
    connect(m_triangleCells, &TriangleCells::listingRequested, this,
            [this](int n, int k) { m_listings.listCombinations(n, k); });
}

void BinomialWindow::switchToTriangle()
{
    // When a cell has the focus, it goes back to the window. Otherwise the focus goes to the cell
    // of the last drawn n and k (m_request), not of what the boxes now show.
    if (m_triangleCells->focusedCell())
        setFocus(Qt::OtherFocusReason);
    else
        m_triangleCells->takeFocus(m_request.exponent, m_request.coefficientIndex);
}

// What screen readers call the controls; the tool-tips describe them.
void BinomialWindow::nameControls()
{
    // On Linux a list is named by its current entry: the description says
    // what it is there.
    m_mode->setAccessibleName(tr("Drawing mode"));
    // Copying the name into the description keeps the list's purpose readable even where the name
    // is replaced by the current entry.
    m_mode->setAccessibleDescription(m_mode->accessibleName());
    m_exponent->setAccessibleName(tr("Exponent n"));
    m_exponentArrows->setAccessibleName(tr("Change n"));
    m_coefficient->setAccessibleName(tr("Term k"));
    m_coefficientArrows->setAccessibleName(tr("Change k"));
    m_drawButton->setAccessibleName(tr("Draw"));
    m_helpButton->setAccessibleName(tr("Help"));
    m_picture->setAccessibleName(tr("Drawing"));
    m_triangleCells->setAccessibleName(tr("Pascal's triangle"));
}

// The drawing area's context menu holds the commands and, after them, the
// window's hints item, which no other place of this window offers.
void BinomialWindow::createPictureCommands()
{
    m_commands = new PictureCommands(this, host().preferences());
    connect(m_commands, &PictureCommands::copyRequested, this, &BinomialWindow::copyPicture);
    connect(m_commands, &PictureCommands::saveRequested, this, &BinomialWindow::savePicture);
    connect(m_commands, &PictureCommands::printRequested, this, &BinomialWindow::printPicture);
    connect(m_commands, &PictureCommands::zoomChanged, this, &BinomialWindow::showZoom);
    m_commands->zoomWithWheelOver(this);
    // The hints menu's actions are placed after the picture commands.
    m_pictureMenu = m_commands->createContextMenu(m_hintsMenu->actions());
    m_pictureMenu->setObjectName(QStringLiteral("pictureMenu"));
    // This puts the zoomed font on the headings from the start; no drawing exists yet, so nothing
    // is planned.
    showZoom();
}

// Placement and telling the frame of the opening are ChildForm's.
void BinomialWindow::startUp()
{
    m_drawButton->setCursor(host().handCursor());
    m_helpButton->setCursor(host().handCursor());
    m_bottomBar->setFixedHeight(metrics().StatusBarHeight);

    setWindowTitle(texts().text(TextRow::ProductName));
    m_titleHeading->setText(texts().text(TextRow::ProgramTitle));
    m_titleHeading->adjustSize();

    m_exponent->setToolTip(PlainText::toolTip(texts().text(TextRow::ExponentHint)));
    m_exponentArrows->setToolTip(PlainText::toolTip(texts().text(TextRow::ExponentHint)));
    m_coefficient->setToolTip(PlainText::toolTip(texts().text(TextRow::CoefficientHint)));
    m_coefficientArrows->setToolTip(PlainText::toolTip(texts().text(TextRow::CoefficientHint)));
    m_drawButton->setToolTip(PlainText::toolTip(texts().text(TextRow::DrawHint)));

    m_mode->addItem(texts().text(TextRow::FormulaMode));
    m_mode->addItem(texts().text(TextRow::CoefficientMode));
    for (int entry = 0; entry < m_mode->count(); ++entry)
        m_mode->setItemData(entry, QSize(0, 13), Qt::SizeHintRole);
    // The mode's enum value is used as the entry's index, matching the order of the two addItem
    // calls above.
    m_mode->setCurrentIndex(int(m_choice.mode()));
    showChoice();
}

void BinomialWindow::showChoice()
{
    // The ranges come from the choice after each change, so a new n or mode can shrink or widen
    // the k box. showArrows touches only what differs.
    showArrows(m_exponentArrows, Binomial::MinExponent, m_choice.exponentMaximum(), m_choice.exponent());
    showArrows(m_coefficientArrows, 0, m_choice.coefficientMaximum(), m_choice.coefficientBox());
    m_coefficient->setEnabled(m_choice.coefficientEnabled());
    m_coefficientArrows->setEnabled(m_choice.coefficientEnabled());
}

void BinomialWindow::onModeChanged()
{
    // This converts the index back to the mode, the reverse of startUp's int(mode).
    m_choice.chooseMode(Binomial::Mode(m_mode->currentIndex()));
    showChoice();
}

void BinomialWindow::onExponentArrowClicked()
{
    // The choice may not keep the number as given; showChoice then shows what it kept.
    m_choice.setExponent(m_exponentArrows->position());
    showChoice();
}

void BinomialWindow::onCoefficientArrowClicked()
{
    m_choice.setCoefficientIndex(m_coefficientArrows->position());
    showChoice();
}

void BinomialWindow::onDrawClicked()
{
    // The height is kept apart so that a later zoom can plan again for the window as it was at
    // this click, even after the boxes have changed.
    m_requestHeight = height();
    m_request = {m_choice.mode(), m_choice.exponent(), m_choice.coefficientIndex(), texts().text(TextRow::CoefficientHint).toStdString(),
                 m_requestHeight};
    planLastDrawing();
    // The screen reader text comes from the same plan that is painted.
    m_picture->setText(Utf8::toQString(Binomial::pictureText(m_drawing)));
    m_commands->setPictureShown(true);
    update();
}

// At another zoom the drawing is planned for the height that puts the
// coefficient line, once zoomed, where it stands at 100 %: at a third of the
// window's height, in view at every zoom.
void BinomialWindow::planLastDrawing()
{
    const int top = pictureOrigin().y();
    // The control bar is fixed at 30 pixels. For a 480-pixel window the request gets 90 plus
    // zoom().unscaled(390), so only the part below three bar heights follows the zoom.
    m_request.clientHeight = 3 * top + m_commands->zoom().unscaled(m_requestHeight - 3 * top);
    const QFontMetrics metrics(font());
    // Widths are measured with the window's own font, unzoomed; paintEvent scales them through the
    // painter's transform.
    m_drawing = Binomial::planDrawing(m_request, [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(Utf8::toQString(text));
    });
    showHeadings();
    // The cells need the same transform as the painter so that they stand over the zoomed numbers.
    m_triangleCells->showTriangle(m_drawing, m_commands->zoom().transform(pictureOrigin()), metrics);
}

void BinomialWindow::showHeadings()
{
    const QTransform zoom = m_commands->zoom().transform(pictureOrigin());
    m_coefficientHeading->setText(Utf8::toQString(m_drawing.coefficientHeading));
    m_coefficientHeading->adjustSize();
    m_coefficientHeading->show();
    if (m_drawing.titleShown)
        m_titleHeading->move(zoom.map(QPoint(TitleLeft, m_drawing.titleTop)));
    m_titleHeading->setVisible(m_drawing.titleShown);
}

// The texts are drawn afresh at the zoomed size, never scaled as pixels.
void BinomialWindow::showZoom()
{
    const Zoom zoom = m_commands->zoom();
    for (QLabel *heading : {m_coefficientHeading, m_titleHeading}) {
        // The headings are child labels, not painted through the painter's transform. They are
        // therefore given the zoomed font here and moved to the zoomed place.
        heading->setFont(zoom.font(font()));
        heading->adjustSize();
    }
    m_coefficientHeading->move(zoom.transform(pictureOrigin()).map(HeadingPlace));
    // The plan is made again only after a first draw; before that, pieces is empty and nothing is
    // planned.
    if (!m_drawing.pieces.empty())
        planLastDrawing();
    update();
}

// The zoom keeps the drawing area's top-left corner in place, under the tool
// bar.
QPoint BinomialWindow::pictureOrigin() const
{
    // The origin's y is the fixed height of the control bar, so the origin never moves.
    return QPoint(0, m_controlBar->height());
}

void BinomialWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The whole widget is filled before the transform is set, so any part the zoomed drawing
    // leaves uncovered is black too.
    painter.fillRect(rect(), palette().window());
    painter.setTransform(m_commands->zoom().transform(pictureOrigin()));
    // Opaque texts: each cell is filled black behind its characters.
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBackground(palette().window());
    painter.setBackgroundMode(Qt::OpaqueMode);
    // Each piece's y is the top of its line; adding the ascent gives the baseline that drawText
    // expects.
    const int ascent = fontMetrics().ascent();
    for (const Binomial::TextPiece &piece : m_drawing.pieces)
        painter.drawText(piece.x, piece.y + ascent, Utf8::toQString(piece.text));
}

void BinomialWindow::contextMenuEvent(QContextMenuEvent *event)
{
    const QRect area = m_picture->geometry();
    if (event->reason() == QContextMenuEvent::Mouse && !area.contains(event->pos())) {
        // A mouse click outside the drawing area is ignored, so the event passes on to the parent.
        // A menu opened from the keyboard appears at the area's top-left corner.
        event->ignore();
        return;
    }
    m_pictureMenu->popup(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                     : mapToGlobal(area.topLeft()));
}

Picture BinomialWindow::picture()
{
    const QRect area = m_picture->geometry();
    return {area.size(), devicePixelRatioF(), windowTitle(), [this, area](QPainter &painter) {
                // Only the drawing area's region is rendered, and it includes the child widgets,
                // so the headings and the cells appear in the saved or printed picture.
                render(&painter, QPoint(0, 0), QRegion(area), DrawWindowBackground | DrawChildren);
            }};
}

void BinomialWindow::copyPicture()
{
    // Copy places the drawing's text on the clipboard, not an image.
    QGuiApplication::clipboard()->setText(Utf8::toQString(Binomial::pictureText(m_drawing)));
}

void BinomialWindow::savePicture()
{
    // The translated word is the name offered in the save dialog.
    PictureSaver::saveWithDialog(this, picture(), tr("binomial"));
}

void BinomialWindow::printPicture()
{
    PicturePrinter::printWithPreview(this, picture());
}
