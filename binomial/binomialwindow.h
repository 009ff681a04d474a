#pragma once

#include "binomial/drawingplan.h"
#include "binomial/termchoice.h"
#include "common/childform.h"

class AccessiblePicture;
class BinomialHost;
class PictureCommands;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TriangleCells;
class UpDown;
struct Picture;

// The binomial window: Pascal's triangle and the expansion of (a + b)^n, or
// one term of the expansion, drawn when the user clicks the draw button. The
// drawing can be copied as text, saved, printed and zoomed (PictureCommands).
// The numbers of the drawn triangle lead to the groupings they count
// (TriangleCells), which the host lists.
class BinomialWindow : public ChildForm
{
    Q_OBJECT

public:
    BinomialWindow(ChildHost &host, BinomialHost &listings);

    int exponent() const { return m_choice.exponent(); }
    int coefficientIndex() const { return m_choice.coefficientIndex(); }

public slots:
    void onModeChanged();
    void onExponentArrowClicked();
    void onCoefficientArrowClicked();
    void onDrawClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void startUp();
    void createControlBar();
    void createToolBar();
    void createBottomBar();
    void createHeadings();
    void createKeys();
    void createTriangleCells();
    void nameControls();
    void createPictureCommands();
    void showChoice();
    void planLastDrawing();
    void showHeadings();
    void showZoom();
    // The window's one part beside its controls: the focus goes to the
    // triangle's numbers and back to the window.
    void switchToTriangle();
    QPoint pictureOrigin() const;
    // The drawing area as it shows now, headings included.
    Picture picture();
    void copyPicture();
    void savePicture();
    void printPicture();

    QWidget *m_controlBar = nullptr;
    QWidget *m_toolBar = nullptr;
    QComboBox *m_mode = nullptr;
    QLineEdit *m_exponent = nullptr;
    UpDown *m_exponentArrows = nullptr;
    QLineEdit *m_coefficient = nullptr;
    UpDown *m_coefficientArrows = nullptr;
    QToolButton *m_drawButton = nullptr;
    QToolButton *m_helpButton = nullptr;
    QFrame *m_bottomBar = nullptr;
    QLabel *m_coefficientHeading = nullptr;
    QLabel *m_titleHeading = nullptr;
    QMenu *m_hintsMenu = nullptr;
    // What the drawing shows, for screen readers; it covers the area the
    // window paints between its two bars.
    AccessiblePicture *m_picture = nullptr;
    // Copy, save, print and zoom, from the keys and from the context menu
    // of the drawing area.
    PictureCommands *m_commands = nullptr;
    QMenu *m_pictureMenu = nullptr;
    BinomialHost &m_listings;
    TriangleCells *m_triangleCells = nullptr;

    // n and k, which the controls show and the drawing reads.
    Binomial::TermChoice m_choice;
    // What the last click asked for, kept to plan it again at another zoom,
    // with the window's height at that moment.
    Binomial::DrawingRequest m_request;
    int m_requestHeight = 0;
    // The last drawing, painted again on every repaint until the next click.
    Binomial::DrawingPlan m_drawing;
};
