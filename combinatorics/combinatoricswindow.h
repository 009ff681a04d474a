#pragma once

#include "counting.h"
#include "generation.h"
#include "listing/elementset.h"
#include "listing/listingwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class UpDown;

// The combinatorics window: the user picks a kind of grouping, an element
// set, n and the class; a press of the new-listing button shows the count
// with its formula and lists the groupings in the black area below. The
// listing's pages, Go to, copy, export, picture and zoom are the listing
// window's (ListingWindow).
class CombinatoricsWindow : public ListingWindow
{
    Q_OBJECT

public:
    explicit CombinatoricsWindow(ChildHost &host);
    ~CombinatoricsWindow() override;

    // Chooses the kind, n and the class as the user would, one control after
    // another, and starts the listing; the element set stays as it is.
    void listGroupings(Kind kind, int n, int k);

public slots:
    void chooseKind();
    void changeN();
    // The new-listing button: shows the count and starts the listing.
    void startListing() override;

protected:
    QString shownCountText(int shown) const override;
    // The arrangements grouped by their elements, folding into the
    // combinations; the combinations with repetition beside their
    // stars-and-bars codes; the simple combinations split by Pascal's rule.
    FormulaViews formulaViews() const override;

private:
    void createToolBar();
    void createLabels();
    void createKeys();
    void nameControls();
    void setTexts();
    void updateClassControls();
    void updateKindPanel();

    Kind kind() const;
    ElementSet elementSet() const;

    QWidget *m_toolBar = nullptr;
    QComboBox *m_kindList = nullptr;
    QComboBox *m_elementSetList = nullptr;
    QLineEdit *m_nBox = nullptr;
    UpDown *m_nArrows = nullptr;
    QLineEdit *m_classBox = nullptr;
    UpDown *m_classArrows = nullptr;
    QLabel *m_elementsLabel = nullptr;
    QLabel *m_classLabel = nullptr;
    QLabel *m_formulaLabel = nullptr;

    // What the listing on the screen lists.
    GenerationSetup m_listed;
};
