#pragma once

#include "exactcount.h"
#include "listingoffer.h"
#include "questions.h"

#include <QWidget>

#include <optional>
#include <vector>

class GuideHost;
struct LetterCounts;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

// Where the guide's answers lead: the kind with the answers that chose it,
// its formula in the combinatorics window's words, the exact count for the
// n and class the user gives (or the letters of a word), one sentence on
// why the formula counts it, and the command that lists it.
class OutcomePanel : public QWidget
{
    Q_OBJECT

public:
    OutcomePanel(GuideHost &host, QWidget *parent);

    void showOutcome(Guide::Outcome outcome, const std::vector<Guide::Answer> &path);
    // The numbers of a worked problem: n and the class, or a word or the
    // counts of its alike letters.
    void setNumbers(int n, int k);
    void setLetters(const QString &wordOrCounts);
    // Where the keyboard focus goes when the outcome is shown.
    QWidget *firstStop() const;
    void retranslate();

public slots:
    // Lists the case asked for, or the largest the window can list, in the
    // combinatorics window or the anagrams window.
    void showMe();
    // Hands the case to the practice window, where the student's own answer
    // to it is diagnosed.
    void checkAnswer();

private:
    void createFields(QVBoxLayout *layout);
    void updateClassRange();
    void updateCount();
    void updateListing();
    QString windowPlace() const;
    QString kindFormula(const Guide::KindCase &kindCase) const;
    QString anagramFormula() const;
    QString listingNote(const Guide::ListingOffer &offer) const;
    QString anagramNote(const LetterCounts &read, const std::optional<Guide::AnagramOffer> &offer) const;
    QString groupedCount(const std::string &digits) const;
    std::optional<Guide::KindCase> kindCase() const;

    GuideHost &m_host;
    Guide::Outcome m_outcome = Guide::Outcome::OneWayOnly;
    std::vector<Guide::Answer> m_path;

    QLabel *m_title = nullptr;
    QLabel *m_place = nullptr;
    QLabel *m_pathHeading = nullptr;
    QLabel *m_answers = nullptr;
    QLabel *m_nLabel = nullptr;
    QSpinBox *m_n = nullptr;
    QLabel *m_kLabel = nullptr;
    QSpinBox *m_k = nullptr;
    QLabel *m_lettersLabel = nullptr;
    QLineEdit *m_letters = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_reason = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_showMe = nullptr;
    QPushButton *m_checkAnswer = nullptr;
};
