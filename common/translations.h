#pragma once

#include <cstdint>

class QLocale;
class QTranslator;

// The program's own translations (Qt's .ts files) of the texts that lie
// beyond its text tables, compiled into the program. The source texts are
// English; Italian and French have translations, and a language loaded from
// a language file shows them in English.
namespace Translations {

// Loads the translation for a language index into `translator`: Italian,
// French, or for every other language English, whose translation holds only
// its plural forms. False when the translation cannot be read.
bool load(QTranslator &translator, std::uint8_t language);

// How numbers are written for a language index: grouped the reader's way,
// "10.077.696" in Italian, "10,077,696" in English, "10 077 696" in French.
QLocale numberLocale(std::uint8_t language);

} // namespace Translations
