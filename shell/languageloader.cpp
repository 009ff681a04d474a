#include "languageloader.h"

#include "vgenerale.h"

int LoadStartupLanguage(ImageList &images)
{
    (void)images;
    if (shared().CurrentLanguage > Language::French)
        shared().CurrentLanguage = Language::English;
    return -1;
}

bool LanguageFileLoaded()
{
    return false;
}

LoadOutcome LoadLanguageFromMenu(QWidget *owner, ImageList &images, const QCursor &okCursor)
{
    (void)owner;
    (void)images;
    (void)okCursor;
    return {};
}
