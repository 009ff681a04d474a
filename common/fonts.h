#pragma once

#include <QFont>

// The faces the windows are drawn in, as free substitutes for the classic
// desktop faces. DejaVu Sans Condensed stands for the small dialog face: at
// 11 pixels its text is 13 pixels high and its "Q" 8 pixels wide, as the
// original's, so captions fit the controls sized for it. Liberation Sans
// stands for Arial, Liberation Serif for Times New Roman and for the small
// serif face, which was as narrow.
// Sizes are in pixels: 8 pt is 11 px and 12 pt is 16 px at 96 dots per inch.
namespace Fonts {

enum Style { Regular = 0, Bold = 1, Italic = 2, BoldItalic = Bold | Italic };

QFont dialog(int pixelSize, Style style = Regular);
QFont arial(int pixelSize, Style style = Regular);
QFont serif(int pixelSize, Style style = Regular);

} // namespace Fonts
