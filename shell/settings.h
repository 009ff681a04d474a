#pragma once

class QWidget;

// The settings file in the working directory: whether tool-tips are shown
// and, on request, the start language.

// Reads the file once at start; without a file the shared state keeps the
// values that the locale gave.
void LoadSettings();

// Writes the file at exit when something is to be kept; keepLanguage is the
// check mark of the default-language menu item. Failures are reported in a
// message box owned by `owner`.
void SaveSettings(bool keepLanguage, QWidget *owner);
