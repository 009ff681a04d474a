#include "markshapes.h"

#include <array>
#include <cstddef>

MarkShape ShapeOf(char letter)
{
    // A mark is about ten pixels across, so the shapes must differ in their
    // outlines, not in details. The pairs of colours that the common kinds
    // of colour blindness confuse on black get the outlines that differ
    // most: red and green (protanopia and deuteranopia) a square and a plus,
    // white and aqua (the same two) a circle and a diamond, white and yellow
    // (tritanopia) a circle and a triangle. The two triangles, which differ
    // only in the way they point, go to yellow and fuchsia, which none of
    // the three confuses. White keeps the circle of the plain marks.
    static constexpr std::array<MarkShape, 6> Shapes {
        MarkShape::Circle, MarkShape::TriangleUp, MarkShape::TriangleDown,
        MarkShape::Plus,   MarkShape::Diamond,    MarkShape::Square,
    };
    const int index = ((int(static_cast<unsigned char>(letter)) - 'A') % 6 + 6) % 6;
    return Shapes[std::size_t(index)];
}

char32_t ShapeCharacter(MarkShape shape)
{
    switch (shape) {
    case MarkShape::Circle:
        return U'\u25CF';
    case MarkShape::TriangleUp:
        return U'\u25B2';
    case MarkShape::TriangleDown:
        return U'\u25BC';
    case MarkShape::Plus:
        return U'\u271A';
    case MarkShape::Diamond:
        return U'\u25C6';
    case MarkShape::Square:
        return U'\u25A0';
    }
    return U'\u25CF';
}
