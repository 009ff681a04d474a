/*
 * Each shared state is a function-local static, built on its first call. currentTexts pairs the
 * tables with the run's current language on every call.
 */
#include "runstate.h"

RunState &runState()
{
    static RunState state;
    return state;
}

TextTables &textTables()
{
    static TextTables tables = TextTables::builtIn();
    return tables;
}

LanguageFileState &languageFileState()
{
    static LanguageFileState state;
    return state;
}

LanguageTexts currentTexts()
{
    return LanguageTexts(textTables(), runState().language);
}
