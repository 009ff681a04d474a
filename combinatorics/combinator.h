#pragma once

#include "common/childform.h"
#include "listing/listingpicture.h"
#include "listingplan.h"
#include "listing/windowparts.h"

#include <QFont>
#include <QStringList>

class ListingBrowser;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QToolButton;
class UpDown;

// The combinatorics window: the user picks a kind of grouping, an element
// set, n and the class; a press of the new-listing button shows the count
// with its formula and lists the groupings in the black area below. The
// listing's pages, Go to, copy, export, picture and zoom are the browser's
// (ListingBrowser, ListingCommands); at another zoom than 100 % the listing
// shows as many groupings as the browser finds room for.
class Tcombina : public ChildForm
{
    Q_OBJECT

public:
    explicit Tcombina(ChildHost &host);
    ~Tcombina() override;

    // Chooses the kind, n and the class as the user would, one control after
    // another, and starts the listing; the element set stays as it is.
    void listGroupings(Kind kind, int n, int k);

public slots:
    void tipoChange();
    void pelementiClick();
    void aggiornaClick();
    void Timer1Timer();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createToolBar();
    void createLabels();
    void createBrowser();
    void createStatusBar();
    void createKeys();
    void nameControls();
    void FormCreate();
    void setHint(QWidget *control, const QString &text);
    void updateClassControls();
    void updateKindPanel();
    void showShownCount(const QString &text);

    Kind kind() const;
    ElementSet elementSet() const;
    QRect listingArea() const;
    QRect explanationArea() const;
    ListingStyle listingStyle() const;

    QFrame *barrastato = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QTimer *Timer1 = nullptr;
    QLabel *Panel1 = nullptr;
    QLabel *Panel2 = nullptr;
    QWidget *barrasotto = nullptr;
    QWidget *ToolBar1 = nullptr;
    QToolButton *aggiorna = nullptr;
    QToolButton *aiuto = nullptr;
    QComboBox *tipo = nullptr;
    QComboBox *telementi = nullptr;
    QLineEdit *elementi = nullptr;
    UpDown *pelementi = nullptr;
    QLineEdit *classe = nullptr;
    UpDown *pclasse = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QFrame *Bevel1 = nullptr;

    QStringList FormulaTexts;
    // Measured once, in the window font, when the window is created.
    int CharColumns = 0;
    int LineHeight = 0;
    // The window font until the first listing, the listing font after it.
    QFont m_drawingFont;
    ListingPlan m_plan;
    int ShownCount = 0;
    ListingPicture m_picture;
    // Pages, the marked entry and its explanation, once a listing is drawn.
    ListingBrowser *m_browser = nullptr;
    WindowParts::Hints *m_hints = nullptr;
    WindowParts::WaitCursor m_waitCursor;
};
