#pragma once

#include "common/childhost.h"
#include "localisation/languagefile.h"
#include "localisation/languagetexts.h"
#include "localisation/texttables.h"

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
};

// The program's one instance of each. Tests of the frame start afresh by
// assigning SharedState{}, TextTables::builtIn() and LanguageFileState{}.
SharedState &shared();
TextTables &textTables();
LanguageFileState &languageFileState();

// The tables' column of the current language.
LanguageTexts currentTexts();
