#pragma once

class QString;
class QWidget;

// The settings file: whether tool-tips are shown and, on request, the start
// language.

// Where the settings file lies: "Orvantis.cfg" in the working directory when
// the program runs from a folder that holds its help files, otherwise in the
// user's configuration folder (DataFiles::settingsFilePath).
QString settingsFileName();

// Reads the file once at start. Without a usable file the shared state keeps
// the values that the locale gave; a file that exists but is short or whose
// read fails is reported and then treated as missing. One that cannot be
// opened, or is not a regular file (a FIFO would block), counts as missing
// without a message.
void LoadSettings();

// Writes the file at exit when something is to be kept; keepLanguage is the
// check mark of the default-language menu item. The file is replaced whole or
// not at all, and a file that was there but could not be read at start is not
// written over; failures are reported in a message box owned by `owner`.
void SaveSettings(bool keepLanguage, QWidget *owner);
