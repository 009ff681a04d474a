#pragma once

#include "binomial/drawingplan.h"
#include "binomial/termchoice.h"
#include "common/childform.h"

class AccessiblePicture;
class PictureCommands;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class UpDown;
struct Picture;

// The binomial window: Pascal's triangle and the expansion of (a + b)^n, or
// one term of the expansion, drawn when the user clicks the draw button. The
// drawing can be copied as text, saved, printed and zoomed (PictureCommands).
class Tbinomio : public ChildForm
{
    Q_OBJECT

public:
    explicit Tbinomio(ChildHost &host);

    int exponent() const { return m_choice.exponent(); }
    int coefficientIndex() const { return m_choice.coefficientIndex(); }

public slots:
    void tipoChange();
    void ppotenzaClick();
    void pcoeffClick();
    void viaClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void FormCreate();
    void createControlBar();
    void createToolBar();
    void createBottomBar();
    void createHeadings();
    void createKeys();
    void nameControls();
    void createPictureCommands();
    void showChoice();
    void planLastDrawing();
    void showHeadings();
    void showZoom();
    QPoint pictureOrigin() const;
    // The drawing area as it shows now, headings included.
    Picture picture();
    void copyPicture();
    void savePicture();
    void printPicture();

    QWidget *ControlBar1 = nullptr;
    QWidget *ToolBar1 = nullptr;
    QComboBox *tipo = nullptr;
    QLineEdit *potenza = nullptr;
    UpDown *ppotenza = nullptr;
    QLineEdit *coeff = nullptr;
    UpDown *pcoeff = nullptr;
    QToolButton *via = nullptr;
    QToolButton *aiuto = nullptr;
    QFrame *sotto = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    // What the drawing shows, for screen readers; it covers the area the
    // window paints between its two bars.
    AccessiblePicture *m_picture = nullptr;
    // Copy, save, print and zoom, from the keys and from the context menu
    // of the drawing area.
    PictureCommands *m_commands = nullptr;
    QMenu *m_pictureMenu = nullptr;

    // n and k, which the controls show and the drawing reads.
    Binomial::TermChoice m_choice;
    // What the last click asked for, kept to plan it again at another zoom,
    // with the window's height at that moment.
    Binomial::DrawingRequest m_request;
    int m_requestHeight = 0;
    // The last drawing, painted again on every repaint until the next click.
    Binomial::DrawingPlan m_drawing;
};
