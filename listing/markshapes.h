#pragma once

// Shapes for the coloured marks of a listing, so that a reader who cannot
// tell some of the six colours apart can still tell the marks apart.
enum class MarkShape { Circle, TriangleUp, TriangleDown, Plus, Diamond, Square };

// The shape of the mark of a letter in the colour set, indexed as ColourOf
// is: A white, B yellow, C fuchsia, D green, E aqua, F red.
MarkShape ShapeOf(char letter);

// The character that stands for a shape in a line of text.
char32_t ShapeCharacter(MarkShape shape);
