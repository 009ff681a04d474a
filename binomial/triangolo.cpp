/*
 * Builds and runs the binomial child window. Its tool bar has a mode list and two arrow pairs that
 * edit a TermChoice, plus a draw button that turns the choice into a DrawingRequest; the picture
 * area is painted from the resulting DrawingPlan. viaClick stores the request and the window
 * height, and planLastDrawing replans from them whenever the zoom changes, then showHeadings
 * places the two labels. The same plan feeds paintEvent, the screen-reader text and the clipboard,
 * while picture() renders the drawing area for saving and printing.
 */
#include "triangolo.h"

#include "binomial/coefficients.h"
#include "binomial/picturetext.h"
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

// The order of these calls matters. The tool bar and headings must exist before FormCreate fills
// them with texts, and the hints menu before createPictureCommands copies its actions. m_commands
// must exist before anything paints, because paintEvent asks it for the zoom.
Tbinomio::Tbinomio(ChildHost &host)
    : ChildForm(ChildKind::Binomial, host, HelpTopic)
{
    setObjectName(QStringLiteral("binomio"));
    setFont(Fonts::serif(11, Fonts::Bold));
    setColours(this, Qt::black, Qt::white);

    createControlBar();
    createBottomBar();
    createHeadings();
    PopupMenu1 = createHintsMenu(this);
    m_picture = new AccessiblePicture(this);
    m_picture->setObjectName(QStringLiteral("picture"));

    // Only the two bars and the picture area are laid out. The headings are children placed by
    // hand with move over the picture.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ControlBar1);
    layout->addWidget(m_picture, 1);
    layout->addWidget(sotto);

    FormCreate();
    createKeys();
    nameControls();
    createPictureCommands();
    new FocusFrame(this);
}

void Tbinomio::createControlBar()
{
    ControlBar1 = new QWidget(this);
    ControlBar1->setObjectName(QStringLiteral("ControlBar1"));
    ControlBar1->setFixedHeight(30);
    ControlBar1->setAutoFillBackground(true);
    setColours(ControlBar1, Colours::Silver, Qt::black);

    ToolBar1 = new QWidget(ControlBar1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(11, 2, 246, ChildToolBar::Height);
    createToolBar();
}

void Tbinomio::createToolBar()
{
    tipo = new QComboBox(ToolBar1);
    tipo->setObjectName(QStringLiteral("tipo"));
    tipo->setGeometry(0, 0, 89, 21);
    // Click focus keeps the list out of the Tab order; createKeys gives it keys instead.
    tipo->setFocusPolicy(Qt::ClickFocus);
    // A plain item delegate honours the fixed item height.
    tipo->setItemDelegate(new QStyledItemDelegate(tipo));
    setColours(tipo, Qt::black, Qt::white);
    // activated fires on every pick by the user, the current entry included, which is what
    // chooseMode expects.
    connect(tipo, &QComboBox::activated, this, &Tbinomio::tipoChange);

    ChildToolBar::addSeparator(ToolBar1, "ToolButton3", 89, 8);

    const ChildToolBar::NumberBox exponent = ChildToolBar::addNumberBox(ToolBar1, "potenza", "ppotenza", 97);
    potenza = exponent.box;
    ppotenza = exponent.arrows;
    potenza->setFocusPolicy(Qt::ClickFocus);
    connect(ppotenza, &UpDown::changedByUser, this, &Tbinomio::ppotenzaClick);

    ChildToolBar::addSeparator(ToolBar1, "ToolButton2", 136, 8);

    const ChildToolBar::NumberBox index = ChildToolBar::addNumberBox(ToolBar1, "coeff", "pcoeff", 144);
    coeff = index.box;
    pcoeff = index.arrows;
    connect(pcoeff, &UpDown::changedByUser, this, &Tbinomio::pcoeffClick);

    ChildToolBar::addSeparator(ToolBar1, "ToolButton4", 183, 8);

    via = ChildToolBar::addToolButton(ToolBar1, "via", 191, host().imageList().icon(ImageList::Refresh));
    connect(via, &QToolButton::clicked, this, &Tbinomio::viaClick);

    ChildToolBar::addSeparator(ToolBar1, "ToolButton1", 214, 8);

    aiuto = ChildToolBar::addToolButton(ToolBar1, "aiuto", 222, host().imageList().icon(ImageList::Help));
    aiuto->setToolTip(QStringLiteral("guida"));
    connect(aiuto, &QToolButton::clicked, this, &Tbinomio::aiutoClick);
}

void Tbinomio::createBottomBar()
{
    sotto = new QFrame(this);
    sotto->setObjectName(QStringLiteral("sotto"));
    // A raised outer and a lowered inner bevel.
    sotto->setFrameStyle(QFrame::Box | QFrame::Raised);
    sotto->setAutoFillBackground(true);
    setColours(sotto, Colours::Silver, Qt::black);
}

void Tbinomio::createHeadings()
{
    StaticText1 = new QLabel(this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->move(HeadingPlace);
    StaticText2 = new QLabel(this);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    // Only the title's left edge is fixed here; its top comes from the plan in showHeadings.
    StaticText2->move(TitleLeft, 0);
    for (QLabel *heading : {StaticText1, StaticText2}) {
        heading->setTextFormat(Qt::PlainText);
        heading->setAutoFillBackground(true);
        // Both headings stay hidden until the first drawing.
        heading->hide();
    }
}

// The controls take no focus; these keys reach them from anywhere in the
// window.
void Tbinomio::createKeys()
{
    WindowShortcuts keys(this);
    // Each mode's list entry gets its own key, indexed by the mode's value.
    for (Binomial::Mode mode : {Binomial::Mode::Formula, Binomial::Mode::Coefficient})
        keys.pickEntry(tipo, int(mode), ChildKeys::firstListEntry(int(mode)));
    keys.openList(tipo, ChildKeys::openFirstList());
    keys.step(ppotenza, ChildKeys::raiseN(), ChildKeys::lowerN());
    keys.step(pcoeff, ChildKeys::raiseK(), ChildKeys::lowerK());
    keys.click(via, {ChildKeys::start()});
    keys.clickWhenUnused(via, ChildKeys::enter());
    keys.click(aiuto, {ChildKeys::help()});
}

// What screen readers call the controls; the tool-tips describe them.
void Tbinomio::nameControls()
{
    // On Linux a list is named by its current entry: the description says
    // what it is there.
    tipo->setAccessibleName(tr("Drawing mode"));
    tipo->setAccessibleDescription(tipo->accessibleName());
    potenza->setAccessibleName(tr("Exponent n"));
    ppotenza->setAccessibleName(tr("Change n"));
    coeff->setAccessibleName(tr("Term k"));
    pcoeff->setAccessibleName(tr("Change k"));
    via->setAccessibleName(tr("Draw"));
    aiuto->setAccessibleName(tr("Help"));
    m_picture->setAccessibleName(tr("Drawing"));
}

// The drawing area's context menu holds the commands and, after them, the
// window's hints item, which no other place of this window offers.
void Tbinomio::createPictureCommands()
{
    m_commands = new PictureCommands(this, host().preferences());
    connect(m_commands, &PictureCommands::copyRequested, this, &Tbinomio::copyPicture);
    connect(m_commands, &PictureCommands::saveRequested, this, &Tbinomio::savePicture);
    connect(m_commands, &PictureCommands::printRequested, this, &Tbinomio::printPicture);
    connect(m_commands, &PictureCommands::zoomChanged, this, &Tbinomio::showZoom);
    m_commands->zoomWithWheelOver(this);
    m_pictureMenu = m_commands->createContextMenu(PopupMenu1->actions());
    m_pictureMenu->setObjectName(QStringLiteral("pictureMenu"));
    showZoom();
}

// Placement and the ChildClosed flag are ChildForm's.
void Tbinomio::FormCreate()
{
    via->setCursor(host().handCursor());
    aiuto->setCursor(host().handCursor());
    sotto->setFixedHeight(metrics().StatusBarHeight);

    setWindowTitle(texts().text(32));
    StaticText2->setText(texts().text(0));
    StaticText2->adjustSize();

    potenza->setToolTip(PlainText::toolTip(texts().text(38)));
    ppotenza->setToolTip(PlainText::toolTip(texts().text(38)));
    coeff->setToolTip(PlainText::toolTip(texts().text(39)));
    pcoeff->setToolTip(PlainText::toolTip(texts().text(39)));
    via->setToolTip(PlainText::toolTip(texts().text(3)));

    tipo->addItem(texts().text(36));
    tipo->addItem(texts().text(37));
    // The 13-pixel item height takes effect through the plain delegate set in createToolBar.
    for (int entry = 0; entry < tipo->count(); ++entry)
        tipo->setItemData(entry, QSize(0, 13), Qt::SizeHintRole);
    // Items were added in Mode order, so the list index is the Mode value, both here and in
    // tipoChange.
    tipo->setCurrentIndex(int(m_choice.mode()));
    showChoice();
}

void Tbinomio::showChoice()
{
    showArrows(ppotenza, Binomial::MinExponent, m_choice.exponentMaximum(), m_choice.exponent());
    // The coefficient arrows show coefficientBox rather than k, which in formula mode may stand
    // above n.
    showArrows(pcoeff, 0, m_choice.coefficientMaximum(), m_choice.coefficientBox());
    coeff->setEnabled(m_choice.coefficientEnabled());
    pcoeff->setEnabled(m_choice.coefficientEnabled());
}

void Tbinomio::tipoChange()
{
    m_choice.chooseMode(Binomial::Mode(tipo->currentIndex()));
    showChoice();
}

void Tbinomio::ppotenzaClick()
{
    // Any position goes to setExponent, which clamps it, and showChoice then brings both arrow
    // pairs back into line. For example, in coefficient mode with n = 10 and k = 8, lowering n to
    // 6 sets k and its box to 6 and the coefficient range to 0..6.
    m_choice.setExponent(ppotenza->position());
    showChoice();
}

void Tbinomio::pcoeffClick()
{
    m_choice.setCoefficientIndex(pcoeff->position());
    showChoice();
}

void Tbinomio::viaClick()
{
    // The height at the click is kept apart from the request, so planLastDrawing can derive
    // clientHeight from it again at each zoom. The heading lead is the same text the coefficient
    // tool-tips use.
    m_requestHeight = height();
    m_request = {m_choice.mode(), m_choice.exponent(), m_choice.coefficientIndex(), texts().text(39).toStdString(),
                 m_requestHeight};
    planLastDrawing();
    // The picture's accessible text is refreshed from the new plan, and the picture commands are
    // enabled once something is drawn.
    m_picture->setText(Utf8::toQString(Binomial::pictureText(m_drawing)));
    m_commands->setPictureShown(true);
    update();
}

// At another zoom the drawing is planned for the height that puts the
// coefficient line, once zoomed, where it stands at 100 %: at a third of the
// window's height, in view at every zoom.
void Tbinomio::planLastDrawing()
{
    const int top = pictureOrigin().y();
    // Only the height below the origin is unscaled, so clientHeight / 3 is top plus a third of the
    // unscaled rest. With a top of 30 at 100 %, a 630-pixel window gives 90 + 540 = 630, which
    // puts the line at 210.
    m_request.clientHeight = 3 * top + m_commands->zoom().unscaled(m_requestHeight - 3 * top);
    // Widths are measured in the window's own font, which paintEvent also draws with, so the
    // abutting expansion pieces land where the text is painted.
    const QFontMetrics metrics(font());
    m_drawing = Binomial::planDrawing(m_request, [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(Utf8::toQString(text));
    });
    showHeadings();
}

void Tbinomio::showHeadings()
{
    // The plan's title point is mapped through the same zoom transform that paintEvent uses.
    const QTransform zoom = m_commands->zoom().transform(pictureOrigin());
    StaticText1->setText(Utf8::toQString(m_drawing.coefficientHeading));
    StaticText1->adjustSize();
    StaticText1->show();
    if (m_drawing.titleShown)
        StaticText2->move(zoom.map(QPoint(TitleLeft, m_drawing.titleTop)));
    StaticText2->setVisible(m_drawing.titleShown);
}

// The texts are drawn afresh at the zoomed size, never scaled as pixels.
void Tbinomio::showZoom()
{
    const Zoom zoom = m_commands->zoom();
    for (QLabel *heading : {StaticText1, StaticText2}) {
        // The labels are widgets outside the painter's transform, so they follow the zoom by
        // taking a zoomed font.
        heading->setFont(zoom.font(font()));
        heading->adjustSize();
    }
    StaticText1->move(zoom.transform(pictureOrigin()).map(HeadingPlace));
    // A plan always holds expansion pieces, so an empty list means nothing has been drawn yet and
    // there is nothing to replan.
    if (!m_drawing.pieces.empty())
        planLastDrawing();
    update();
}

// The zoom keeps the drawing area's top-left corner in place, under the tool
// bar.
QPoint Tbinomio::pictureOrigin() const
{
    // The control bar's fixed height is the only offset.
    return QPoint(0, ControlBar1->height());
}

void Tbinomio::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setTransform(m_commands->zoom().transform(pictureOrigin()));
    // Opaque texts: each cell is filled black behind its characters.
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBackground(palette().window());
    painter.setBackgroundMode(Qt::OpaqueMode);
    const int ascent = fontMetrics().ascent();
    // piece.y is the top of the cell, so the baseline sits one ascent lower.
    for (const Binomial::TextPiece &piece : m_drawing.pieces)
        painter.drawText(piece.x, piece.y + ascent, Utf8::toQString(piece.text));
}

void Tbinomio::contextMenuEvent(QContextMenuEvent *event)
{
    const QRect area = m_picture->geometry();
    // A mouse request outside the picture area is ignored, so the event goes on to the parent. A
    // keyboard request opens the menu at the area's top-left corner.
    if (event->reason() == QContextMenuEvent::Mouse && !area.contains(event->pos())) {
        event->ignore();
        return;
    }
    m_pictureMenu->popup(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                     : mapToGlobal(area.topLeft()));
}

Picture Tbinomio::picture()
{
    const QRect area = m_picture->geometry();
    // Only the picture area is rendered, at the screen's pixel ratio, together with the window
    // background and child widgets such as the headings.
    return {area.size(), devicePixelRatioF(), windowTitle(), [this, area](QPainter &painter) {
                render(&painter, QPoint(0, 0), QRegion(area), DrawWindowBackground | DrawChildren);
            }};
}

void Tbinomio::copyPicture()
{
    // The clipboard gets the drawing's plain text, the same text screen readers read, not an
    // image.
    QGuiApplication::clipboard()->setText(Utf8::toQString(Binomial::pictureText(m_drawing)));
}

void Tbinomio::savePicture()
{
    PictureSaver::saveWithDialog(this, picture(), tr("binomial"));
}

void Tbinomio::printPicture()
{
    PicturePrinter::printWithPreview(this, picture());
}
