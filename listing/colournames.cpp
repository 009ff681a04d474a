/*
 * Gives the six element colours their translated names, and derives from those names the
 * upper-case initials that a grouping of colours is typed with.
 */
#include "colournames.h"

QString ColourNames::name(int value)
{
    switch (value) {
    case 1:
        return tr("white");
    case 2:
        return tr("yellow");
    case 3:
        return tr("fuchsia");
    case 4:
        return tr("green");
    case 5:
        return tr("aqua");
    case 6:
        return tr("red");
    default:
        return {};
    }
}

ColourInitials ColourNames::initials()
{
    ColourInitials initials {};
    for (int value = 1; value <= ElementSetSize; ++value) {
        // The initials follow the translated names, so they change with the language.
        const std::u32string letters = name(value).toUpper().toStdU32String();
        // A name that translates to nothing leaves a null character as its initial.
        initials[std::size_t(value - 1)] = letters.empty() ? U'\0' : letters.front();
    }
    return initials;
}

QString ColourNames::initialsText(int n)
{
    QStringList letters;
    for (const char32_t initial : initials()) {
        // Stops after n initials; an n above six gives all six.
        if (letters.size() == n)
            break;
        letters.append(QString::fromUcs4(&initial, 1));
    }
    return letters.join(QLatin1Char(' '));
}
