#include "settings.h"

void LoadSettings()
{
}

void SaveSettings(bool keepLanguage, QWidget *owner)
{
    (void)keepLanguage;
    (void)owner;
}
