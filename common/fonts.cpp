#include "fonts.h"

namespace Fonts {
namespace {

QFont make(const QString &family, int pixelSize, Style style)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    // Keep the metrics of the chosen face even if fontconfig would prefer
    // another one for some characters.
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

} // namespace

QFont dialog(int pixelSize, Style style) { return make(QStringLiteral("DejaVu Sans Condensed"), pixelSize, style); }
QFont arial(int pixelSize, Style style) { return make(QStringLiteral("Liberation Sans"), pixelSize, style); }
QFont serif(int pixelSize, Style style) { return make(QStringLiteral("Liberation Serif"), pixelSize, style); }

} // namespace Fonts
