#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What one click of the binomial window's draw button puts on the window:
// Pascal's triangle and the expansion of (a + b)^n in formula mode, or one
// term of the expansion in coefficient mode. The window paints the plan as
// it stands and keeps it to paint again.
namespace Binomial {

enum class Mode { Formula = 0, Coefficient = 1 };

// One text of the picture. (x, y) is the top-left corner of its cell.
struct TextPiece
{
    std::string text;
    int x = 0;
    int y = 0;
    // An exponent, written 6 pixels above the expansion line.
    bool raised = false;

    friend bool operator==(const TextPiece &, const TextPiece &) = default;
};

struct DrawingRequest
{
    Mode mode = Mode::Formula;
    int exponent = 4;
    // The term shown in coefficient mode.
    int coefficientIndex = 2;
    // "coefficient n. " in the window's language (UTF-8).
    std::string headingLead;
    // The coefficient-mode line is placed at a third of it.
    int clientHeight = 0;
};

struct DrawingPlan
{
    // The heading above the picture: empty in formula mode, the lead and the
    // index of the term drawn in coefficient mode. It is shown after every
    // click.
    std::string coefficientHeading;
    // The title under the triangle, shown in formula mode only.
    bool titleShown = false;
    int titleTop = 0;
    // In drawing order: the triangle row by row, then the expansion line,
    // which starts at pieces[expansionStart].
    std::vector<TextPiece> pieces;
    std::size_t expansionStart = 0;
    // Rows 0 to triangleRows - 1 are drawn: n + 1 in formula mode, none in
    // coefficient mode.
    int triangleRows = 0;
};

// The piece that shows C(row, column), for
// 0 <= column <= row < plan.triangleRows.
const TextPiece &triangleEntry(const DrawingPlan &plan, int row, int column);

// Width in pixels of a text (UTF-8) in the window's font.
using TextWidth = std::function<int(std::string_view)>;

// Expects 2 <= exponent <= 99 (<= 12 in formula mode) and, in coefficient
// mode, 0 <= coefficientIndex <= exponent.
DrawingPlan planDrawing(const DrawingRequest &request, const TextWidth &width);

} // namespace Binomial
