#pragma once

#include "common/childhost.h"
#include "localisation/languagefile.h"
#include "localisation/languagetexts.h"
#include "localisation/texttables.h"

#include <cstdint>

// The state of the run, shared by the frame, its settings and its dialogs, alive for the
// whole run. The frame writes the child metrics once, at the end of its
// title sequence. Child windows never read it: the frame hands them what
// they need through ChildHost.
struct RunState
{
    std::uint8_t language = Language::English;
    bool showHints = true;
    ChildMetrics metrics;
};

// The program's one instance of each. Tests of the frame start afresh by
// assigning RunState{}, TextTables::builtIn() and LanguageFileState{}.
RunState &runState();
TextTables &textTables();
LanguageFileState &languageFileState();

// The tables' column of the current language.
LanguageTexts currentTexts();
