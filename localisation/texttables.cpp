/*
 * Builds the text tables for the three built-in languages from UTF-8 literals. BuiltInText and
 * BuiltInMenu hold a row per table row with the Italian, English and French texts. fillBuiltIn
 * stores each text, converted to Windows-1252, in its language's column, and builtIn then calls
 * fillAboutTable. cellText turns a stored cell back into a QString. The storeBuiltIn overloads
 * give callers outside this file the same checked conversion, which aborts when it fails.
 */
#include "texttables.h"

#include "authorinfo.h"
#include "win1252.h"

#include <QString>

#include <cstdlib>

namespace {

// One row of a built-in table: its text in each built-in language, as UTF-8.
struct Row3
{
    // These are views into string literals, so a Row3 owns nothing and the arrays can stay
    // constexpr.
    std::string_view italian, english, french;
};

// Window texts. The formulas of simple arrangements and combinations end
// their falling product with the factor (N - K + 1).
constexpr std::array<Row3, TextTables::TextRows> BuiltInText = {{
    {"Calcolo orvantis", "Orvantis analysis", "Calcul orvantis"},
    {"CALCOLO", "ORVANTIS", "CALCUL"},
    {"ORVANTIS", "ANALYSIS", "ORVANTIS"},
    {"nuovo", "new", "nouveau"},
    {"guida", "help", "aide"},
    {"D  =  N * (N - 1) * (N - 2) * .... * (N - K + 1)  =  ", "A  =  n!/(n - p)!  =  ",
     "P  =  n!/(n - r)!  =  "},
    {"D  =  N^K  =  ", "L  =  n^p  =  ", "P  =  n^r  =  "},
    {"P  =  N!  =  ", "P  =  n!  =  ", "P  =  n!  =  "},
    {"P  =  N^N  =  ", "P  =  n^n  =  ", "P  =  n^n  =  "},
    {"C  =  (N * (N - 1) * (N - 2) * ...* (N - K + 1)) / K!  =  ",
     "C  =  (n * (n - 1) * (n - 2) * ...* (N - p + 1)) / p!  =  ",
     "C  =  (n * (n - 1) * (n - 2) * ...* (n - r + 1)) / r!  =  "},
    {"C  =  ((N + K - 1) * (N + K - 2) * ...* N) / K!  =  ",
     "S  =  ((n + p - 1) * (n + p - 2) * ...* n) / p!  =  ",
     "C  =  ((n + r - 1) * (n + r - 2) * ...* n) / r!  =  "},
    {"disposizioni semplici", "permutations", "arrangements"},
    {"disposizioni con ripetizione", "permutations with repetition", "arrangements avec répétition"},
    {"permutazioni", "permutations", "permutations"},
    {"permutazioni con ripetizione", "permutations with repetition", "permutations avec répétition"},
    {"combinazioni semplici", "combinations", "combinaisons"},
    {"combinazioni con ripetizione", "combinations with repetition", "combinatisons avec répétition"},
    {"lettere", "lettres", "lettres"},
    {"numeri", "numbres", "nombres"},
    {"colori", "colours", "coleurs"},
    {"elementi", "objects", "objets"},
    {"classe", "r", "r"},
    {"Numero di elementi      N = ", "n = ", "n = "},
    {"numero di elementi", "n", "n"},
    {"le prime", "the first", "premières"},
    {"disposizioni", "permutations", "arrangements"},
    {"disposizioni", "permutations", "arrangements"},
    {"permutazioni", "permutations", "permutations"},
    {"permutazioni", "permutations", "permutations"},
    {"combinazioni", "combinations", "combinaisons"},
    {"combinazioni", "combinations", "combinaisons"},
    {"Classe                        k = ", "p = ", "r = "},
    {"CALCOLO ORVANTIS", "ORVANTIS ANALYSIS", "CALCUL ORVANTIS"},
    {"Binomio di Newton", "Newton's binomial", "Binôme de Newton"},
    {"Triangolo di Pascal", "Pascal's triangle", "Triangle de Pascal"},
    {"Formula del binomio di Newton", "Newton's binomial formula", "Formule du binôme de Newton"},
    {"Formula", "Formula", "Formule"},
    {"Coefficiente", "Coefficient", "Coefficient"},
    {"grado", "degree", "degré"},
    {"cofficiente n. ", "coefficient n. ", "coefficient n. "},
    {"", AuthorInfo::EnglishTranslationCredit, AuthorInfo::FrenchTranslationCredit},
    {"Visitate il sito :", "Visit the site:", "Visitez le site:"},
    {AuthorInfo::SiteNameItalian, AuthorInfo::SiteNameEnglish, AuthorInfo::SiteNameFrench},
    {AuthorInfo::SiteDescriptionItalian, AuthorInfo::SiteDescriptionEnglish,
     AuthorInfo::SiteDescriptionFrench},
    {"Il programma non può aprire il file", "The program cannot open the file",
     "Le programme ne peut pas ouvrir le fichier"},
    {"Calcolatrice", "Calculator", "Calculatrice"},
    {"Gradi", "Degrees", "Degrés"},
    {"Radianti", "Radians", "Radians"},
}};

// Menu captions; "&" marks the accelerator. The last row names the loaded
// language and is filled only from a language file.
constexpr std::array<Row3, TextTables::MenuRows> BuiltInMenu = {{
    {"&Archivio", "&File", "&Fichier"},
    {"&Funzione dei pulsanti", "&Hints", "&Bulles d'aide"},
    {"&Calcolatrice", "&Calculator", "&Calculatrice"},
    {"&Lingua", "&Language", "&Langue"},
    {" &Francese", " &French", " &Française"},
    {" &Inglese", " &English", " &Anglaise"},
    {" I&taliana", " &Italian", " &Italienne"},
    {"&Esci", "E&xit", "&Quitter"},
    {"&Finestre", "&Windows", "F&enêtres"},
    {"&Precedente", "&Previous", "&Précédente"},
    {"&Successiva", "&Next", "&Suivante"},
    {"&Chiude tutte", "&All closed", "&Fermer tout"},
    {"   ?   ", "   ?   ", "   ?   "},
    {"&Guida", "&Help", "&Aide"},
    {"&Informazioni", "&About", "&A propos"},
    {"&Esempi", "&Examples", "&Exemples"},
    {"&Binomio di Newton", "&Newton's binomial", "&Binôme de Newton"},
    {"&e-mail", "&e-mail", "&e-mail"},
    {AuthorInfo::SiteMenuItalian, AuthorInfo::SiteMenuEnglish, AuthorInfo::SiteMenuFrench},
    {"Caricare un'altra &versione", "&Load another &version", "Charger une autre &version"},
    {"Lingua &predefinita", "&Default language", "Langue de &defaut"},
    {"", "", ""},
}};

template <typename Cell>
void storeUtf8(Cell &cell, std::string_view utf8)
{
    // Converts first and assigns only on success. When fromUtf8 gives nothing, the program stops
    // at once rather than store a partial or empty text.
    const auto bytes = Win1252::fromUtf8(utf8);
    if (!bytes)
        std::abort(); // a built-in text outside the code page is a programming error
    cell.assign(*bytes);
}

// Rows ties the array's length to the table's row count, so an array built for the other table
// does not match.
template <typename Cell, int Rows>
void fillBuiltIn(Table<Cell, Rows> &table, const std::array<Row3, Rows> &rows)
{
    // Only the Italian, English and French columns are written here. The loaded language's column
    // keeps what TextTables starts with until a language file fills it.
    for (int r = 0; r < Rows; ++r) {
        storeUtf8(table[r][Language::Italian], rows[r].italian);
        storeUtf8(table[r][Language::English], rows[r].english);
        storeUtf8(table[r][Language::French], rows[r].french);
    }
}

} // namespace

// One overload per cell type, so callers outside this file can use the checked conversion without
// seeing the template.
void storeBuiltIn(TextCell &cell, std::string_view utf8) { storeUtf8(cell, utf8); }
void storeBuiltIn(MenuCell &cell, std::string_view utf8) { storeUtf8(cell, utf8); }
void storeBuiltIn(AboutCell &cell, std::string_view utf8) { storeUtf8(cell, utf8); }

TextTables TextTables::builtIn()
{
    // The tables are built fresh on each call and returned by value. The menu's last row gets
    // empty texts here, because its built-in row holds empty strings.
    TextTables tables;
    fillBuiltIn<TextCell, TextRows>(tables.text, BuiltInText);
    fillBuiltIn<MenuCell, MenuRows>(tables.menu, BuiltInMenu);
    // Runs after the other two, into the about table, which the built-in arrays do not cover.
    fillAboutTable(tables);
    return tables;
}

QString cellText(std::string_view cell)
{
    // LanguageTexts' text, menu and about getters all read through here, turning the stored
    // Windows-1252 bytes into Unicode.
    return Win1252::toQString(cell);
}
