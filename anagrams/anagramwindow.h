#pragma once

#include "anagramsetup.h"
#include "common/childform.h"
#include "listing/listinglayout.h"
#include "listing/listingpicture.h"
#include "listing/windowparts.h"

#include <QFont>

#include <array>
#include <optional>
#include <span>

class ListingBrowser;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QToolButton;
class UpDown;

// The anagrams window: the distinct arrangements of a word with repeated
// letters, or of up to six symbols of an element set each counted a number
// of times. A press of the new-listing button shows the count after its
// formula, n! / (n1! · n2! · … · nr!) with the word's own multiplicities,
// and lists the arrangements in lexicographic order in the black area
// below, drawn as the combinatorics window draws its groupings, with the
// pages, "Where is it?" and Go to of its whole list (ListingBrowser).
//
// Input that breaks a rule is answered by a message beside the tool bar,
// and nothing else changes.
class AnagramWindow : public ChildForm
{
    Q_OBJECT

public:
    static constexpr int HelpTopic = 703;

    enum class Input { Word, Counts };

    explicit AnagramWindow(ChildHost &host);
    ~AnagramWindow() override;

    // For windows that open this one at a case: the controls are set as the
    // user would set them and the listing starts. A word is typed as it is;
    // counts are given per element of the set, in the order of its
    // controls, at most six. More counts than that are listed as a word of
    // the letters A, B, C, ..., one for each count.
    void listWord(const QString &word);
    void listCounts(ElementSet elements, std::span<const int> counts);

    Input input() const;
    ElementSet elementSet() const;

public slots:
    void chooseInput();
    void chooseElementSet();
    // The new-listing button: reads the input and starts the listing.
    void startListing();
    // The listing timer's one tick: the whole listing.
    void drawListing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControlBar();
    void createToolBar();
    void createCountBoxes();
    void createLabels();
    void createBrowser();
    void createStatusBar();
    void createKeys();
    void nameControls();
    void setTexts();
    void placeTools();
    void showCountSymbols();
    void showShownCount(const QString &text);
    void showFault(const QString &text);
    void hideFault();

    // The setup the controls ask for, or nothing once their fault is shown.
    std::optional<AnagramSetup> readInput();
    QString inputText(const AnagramSetup &setup) const;
    QString formulaText(const AnagramSetup &setup) const;
    int entryWidth(const AnagramSetup &setup) const;
    QString symbolName(int element) const;

    QRect listingArea() const;
    QRect explanationArea() const;
    ListingStyle listingStyle() const;
    // Paints the listing as it stands, in window coordinates: what a picture
    // of the listing or a zoom of it paints too.
    void paintListing(QPainter &painter) const;

    QWidget *m_controlBar = nullptr;
    QWidget *m_toolBar = nullptr;
    QComboBox *m_inputList = nullptr;
    QLineEdit *m_word = nullptr;
    QComboBox *m_elementList = nullptr;
    // One for each element of the set: its symbol, and how many times it
    // occurs.
    struct CountBox
    {
        QLabel *symbol;
        QLineEdit *box;
        UpDown *arrows;
    };
    std::array<CountBox, 6> m_counts {};
    QToolButton *m_listButton = nullptr;
    QToolButton *m_helpButton = nullptr;
    QLabel *m_fault = nullptr;
    QMenu *m_hintsMenu = nullptr;
    QFrame *m_bevel = nullptr;
    QLabel *m_inputLabel = nullptr;
    QLabel *m_formulaLabel = nullptr;
    QFrame *m_statusBar = nullptr;
    QLabel *m_shownPanel = nullptr;
    QLabel *m_kindPanel = nullptr;
    QTimer *m_timer = nullptr;

    // Measured once, in the window font, when the window is created.
    int m_charColumns = 0;
    int m_lineHeight = 0;
    // The window font until the first listing, the listing font after it.
    QFont m_drawingFont;
    AnagramSetup m_setup;
    ListingRoom m_room;
    int m_shown = 0;
    ListingPicture m_picture;
    ListingBrowser *m_browser = nullptr;
    WindowParts::WaitCursor m_waitCursor;
};
