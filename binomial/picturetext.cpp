#include "picturetext.h"

#include <algorithm>

namespace Binomial {
namespace {

// Entries of one row share its top.
std::string triangleRows(const DrawingPlan &plan)
{
    std::string text;
    for (std::size_t i = 0; i < plan.expansionStart; ++i) {
        const TextPiece &piece = plan.pieces[i];
        if (i > 0)
            text += piece.y == plan.pieces[i - 1].y ? " " : "\n";
        text += piece.text;
    }
    return text;
}

// The drawing indents the line with blanks that only place it; an empty
// exponent stands for 1, which is not written.
std::string expansionLine(const DrawingPlan &plan)
{
    std::string line;
    for (std::size_t i = plan.expansionStart; i < plan.pieces.size(); ++i) {
        const TextPiece &piece = plan.pieces[i];
        if (piece.raised && !piece.text.empty())
            line += '^';
        line += piece.text;
    }
    return line.substr(std::min(line.find_first_not_of(' '), line.size()));
}

} // namespace

std::string pictureText(const DrawingPlan &plan)
{
    const std::string rows = triangleRows(plan);
    const std::string line = expansionLine(plan);
    if (rows.empty() || line.empty())
        return rows + line;
    return rows + '\n' + line;
}

} // namespace Binomial
