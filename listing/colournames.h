#pragma once

#include "elementset.h"

#include <QCoreApplication>
#include <QString>

// The names of the six colours in the reader's language, and the initials
// a grouping of colours can be typed with.
class ColourNames
{
    Q_DECLARE_TR_FUNCTIONS(ColourNames)

public:
    // The name of element value 1..6: white, yellow, fuchsia, green, aqua, red.
    static QString name(int value);
    // The first letters of the names, upper case.
    static ColourInitials initials();
    // "W Y F G" for the first n colours.
    static QString initialsText(int n);
};
