#pragma once

#include <QString>

#include <vector>

// What the guide reads from its field for the anagrams: a word, whose
// letters it counts in the order they first appear (MISSISSIPPI: M 1, I 4,
// S 4, P 2), or the counts themselves, apart by blanks or commas ("3 2" for
// three alike flags of one colour and two of another).
struct LetterCounts
{
    enum class Fault {
        None,
        Empty,
        // Neither letters alone nor whole numbers alone.
        Unreadable,
        // A count of 0.
        ZeroCount,
        // More than MaxCountedElements letters in all.
        TooMany,
    };

    std::vector<int> multiplicities;
    // The word in capitals, when a word was typed.
    QString word;
    Fault fault = Fault::Empty;

    bool ok() const { return fault == Fault::None; }
};

LetterCounts readLetterCounts(const QString &text);

// The counts as the field shows them: "1 4 4 2".
QString countsText(const std::vector<int> &multiplicities);

// A word's letters in the order they first come, each as many times as
// counted: the word for fewer copies of its letters, as the anagrams window
// can list it (MISSISSIPPI with 1 3 3 2: MIIISSSPP). Letters past the counts
// are left out.
QString lettersCounted(const QString &word, const std::vector<int> &counts);
