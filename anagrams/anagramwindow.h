#pragma once

#include "anagramsetup.h"
#include "listing/listingwindow.h"

#include <array>
#include <optional>
#include <span>

class QComboBox;
class QLabel;
class QLineEdit;
class UpDown;

// The anagrams window: the distinct arrangements of a word with repeated
// letters, or of up to six symbols of an element set each counted a number
// of times. A press of the new-listing button shows the count after its
// formula, n! / (n1! · n2! · … · nr!) with the word's own multiplicities,
// and lists the arrangements in lexicographic order in the black area
// below, with the pages, "Where is it?" and Go to of its whole list
// (ListingWindow).
//
// Input that breaks a rule is answered by a message beside the tool bar,
// and nothing else changes.
class AnagramWindow : public ListingWindow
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
    void startListing() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QString shownCountText(int shown) const override;
    // A word of at most eight letters told apart by labels, folding into
    // its anagrams.
    FormulaViews formulaViews() const override;

private:
    void createControls();
    void createToolBar();
    void createCountBoxes();
    void createLabels();
    void createKeys();
    void nameControls();
    void setTexts();
    void placeTools();
    void showCountSymbols();
    void showFault(const QString &text);
    void hideFault();

    // The setup the controls ask for, or nothing once their fault is shown.
    std::optional<AnagramSetup> readInput();
    QString inputText(const AnagramSetup &setup) const;
    QString formulaText(const AnagramSetup &setup) const;
    int entryWidth(const AnagramSetup &setup) const;
    QString symbolName(int element) const;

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
    QLabel *m_fault = nullptr;
    QLabel *m_inputLabel = nullptr;
    QLabel *m_formulaLabel = nullptr;
    // What the listing on the screen lists.
    std::optional<AnagramSetup> m_listed;
};
