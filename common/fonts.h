#pragma once

#include <QFont>

// The faces the windows are drawn in, from Debian's free font packages. The
// controls are sized in pixels for a small dialog face whose text is 13
// pixels high at 11 pixels with a "Q" 8 pixels wide: DejaVu Sans Condensed
// has those metrics, so captions fit. Liberation Sans serves for Arial, and
// Liberation Serif, as narrow as the small serif face, for both serif faces.
// Sizes are in pixels: 8 pt is 11 px and 12 pt is 16 px at 96 dots per inch.
namespace Fonts {

enum Style { Regular = 0, Bold = 1, Italic = 2, BoldItalic = Bold | Italic };

QFont dialog(int pixelSize, Style style = Regular);
QFont arial(int pixelSize, Style style = Regular);
QFont serif(int pixelSize, Style style = Regular);

} // namespace Fonts
