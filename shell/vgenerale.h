#pragma once

#include "common/childhost.h"
#include "localisation/languagefile.h"
#include "localisation/languagetexts.h"
#include "localisation/texttables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// State shared by the frame, its settings and its dialogs, alive for the
// whole run. The frame writes the child metrics once, at the end of its
// title sequence. Child windows never read it: the frame hands them what
// they need through ChildHost.
struct SharedState
{
    std::uint8_t CurrentLanguage = Language::English;
    bool ShowHints = true;
    ChildMetrics metrics;

    // True while no window of that kind exists.
    bool childClosed(ChildKind kind) const { return ChildClosed[std::size_t(kind)]; }
    void setChildClosed(ChildKind kind, bool closed) { ChildClosed[std::size_t(kind)] = closed; }
    bool noChildren() const { return std::all_of(ChildClosed.begin(), ChildClosed.end(), [](bool closed) { return closed; }); }

private:
    std::array<bool, ChildKindCount> ChildClosed {true, true, true};
};

// The program's one instance of each. Tests of the frame start afresh by
// assigning SharedState{}, TextTables::builtIn() and LanguageFileState{}.
SharedState &shared();
TextTables &textTables();
LanguageFileState &languageFileState();

// The tables' column of the current language.
LanguageTexts currentTexts();
