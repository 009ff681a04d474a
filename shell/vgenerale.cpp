/*
 * Function-local statics give each shared object one instance, built on first call; currentTexts()
 * reads the current language each time.
 */
#include "vgenerale.h"

SharedState &shared()
{
    static SharedState state;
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
    return LanguageTexts(textTables(), shared().CurrentLanguage);
}
