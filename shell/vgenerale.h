#pragma once

#include "localisation/texttables.h"

#include <array>
#include <cstdint>

class QString;

// The two kinds of child window the frame can hold, at most one of each.
enum class ChildKind { Combinatorics = 0, Binomial = 1 };

// State shared by the frame and the windows it opens, alive for the whole run.
// The frame writes the layout metrics once, at the end of its title sequence;
// child windows read them when they are created.
struct SharedState
{
    std::uint8_t CurrentLanguage = Language::English;
    bool ShowHints = true;
    // True while no window of that kind exists.
    std::array<bool, 2> ChildClosed {true, true};

    int ChildWidth = 0;
    int ChildHeight = 0;
    int StatusBarHeight = 0;
    int StatusPanelHeight = 0;
    int StatusPanelTop = 0;

    bool &childClosed(ChildKind kind) { return ChildClosed[std::size_t(kind)]; }
};

// The program's one instance. Tests reset it by assigning SharedState{}.
SharedState &shared();

// The heights of the child windows' bottom bars and of the panels in them,
// from the text height of "I" in the frame's font.
void setBarMetrics(SharedState &state, int textHeight);

// Cells of the text tables in the current language.
QString textRow(int row);
QString menuRow(int row);
