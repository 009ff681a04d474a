#pragma once

#include <QFont>

// The faces the windows are drawn in, as free substitutes for the classic
// desktop faces: DejaVu Sans for the small dialog face (its 11-pixel text is
// 13 pixels high, as the original's), Liberation Sans for Arial, Liberation
// Serif for Times New Roman and DejaVu Serif for the small serif face.
// Sizes are in pixels: 8 pt is 11 px and 12 pt is 16 px at 96 dots per inch.
namespace Fonts {

enum Style { Regular = 0, Bold = 1, Italic = 2, BoldItalic = Bold | Italic };

QFont dialog(int pixelSize, Style style = Regular);
QFont arial(int pixelSize, Style style = Regular);
QFont times(int pixelSize, Style style = Regular);
QFont serif(int pixelSize, Style style = Regular);

} // namespace Fonts
