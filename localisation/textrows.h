#pragma once

// The rows of the text tables, named by what they hold. A language file
// gives the same rows in the same order, so these numbers are part of its
// format.

// Rows of the text table (LanguageTexts::text).
namespace TextRow {

// The main window's caption, the application's title and the help file's
// name; also the combinatorics window's and the notice's caption.
constexpr int ProgramTitle = 0;
// The two big lines of the title sequence.
constexpr int TitleLine1 = 1;
constexpr int TitleLine2 = 2;
// Tool-tip of the windows' new/draw buttons.
constexpr int DrawHint = 3;
// The about box's product name; also the binomial window's caption.
constexpr int ProductName = 32;
// The binomial window's two modes, and the tool-tips of its exponent and
// coefficient (the latter also its coefficient heading).
constexpr int FormulaMode = 36;
constexpr int CoefficientMode = 37;
constexpr int ExponentHint = 38;
constexpr int CoefficientHint = 39;
// The about box: translation credit, the link's lead-in, the link and the
// line under it.
constexpr int TranslationCredit = 40;
constexpr int SiteLeadIn = 41;
constexpr int SiteName = 42;
constexpr int SiteDescription = 43;
// The notice that a language file cannot be opened.
constexpr int CannotOpenFile = 44;
// The calculator's caption and its two angle units.
constexpr int CalculatorCaption = 45;
constexpr int Degrees = 46;
constexpr int Radians = 47;

} // namespace TextRow

// Rows of the menu table (LanguageTexts::menu): the captions of the main
// window's menus and commands.
namespace MenuRow {

constexpr int ProgramMenu = 0;
constexpr int ShowHints = 1;
constexpr int Calculator = 2;
constexpr int LanguageMenu = 3;
constexpr int French = 4;
constexpr int English = 5;
constexpr int Italian = 6;
constexpr int Exit = 7;
constexpr int WindowMenu = 8;
constexpr int PreviousWindow = 9;
constexpr int NextWindow = 10;
constexpr int CloseAll = 11;
constexpr int HelpMenu = 12;
constexpr int HelpContents = 13;
constexpr int About = 14;
constexpr int Combinatorics = 15;
constexpr int Binomial = 16;
constexpr int Email = 17;
constexpr int HomePage = 18;
constexpr int LoadLanguage = 19;
constexpr int DefaultLanguage = 20;
constexpr int LoadedLanguage = 21;

} // namespace MenuRow
