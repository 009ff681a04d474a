#pragma once

class QString;
class QWidget;

// The settings file in the working directory: whether tool-tips are shown
// and, on request, the start language.

// The settings file's name, relative to the working directory.
QString settingsFileName();

// Reads the file once at start. Without a usable file the shared state keeps
// the values that the locale gave; a file that exists but is short or cannot
// be read is reported and then treated as missing.
void LoadSettings();

// Writes the file at exit when something is to be kept; keepLanguage is the
// check mark of the default-language menu item. The file is replaced whole or
// not at all; failures are reported in a message box owned by `owner`.
void SaveSettings(bool keepLanguage, QWidget *owner);
