#include "drawingplan.h"

#include "coefficients.h"

#include <cassert>

namespace Binomial {
namespace {

constexpr int TriangleLeft = 20;
constexpr int TriangleTop = 100;
constexpr int RowHeight = 20;
constexpr int ColumnWidth = 40;
constexpr int ExponentRise = 6;

int rowTop(int row)
{
    return TriangleTop + RowHeight * row;
}

// Flush left rather than centred: row i on its own line, its entries in
// columns 40 pixels apart. The 1s at both ends are fixed texts.
void planTriangle(int n, std::vector<TextPiece> &pieces)
{
    pieces.push_back({"1", TriangleLeft, rowTop(0)});
    for (int i = 1; i <= n; ++i) {
        const std::vector<std::string> row = pascalRow(i);
        pieces.push_back({"1", TriangleLeft, rowTop(i)});
        for (int j = 1; j < i; ++j)
            pieces.push_back({row[j], TriangleLeft + ColumnWidth * j, rowTop(i)});
        pieces.push_back({"1", TriangleLeft + ColumnWidth * i, rowTop(i)});
    }
}

// The pieces of the expansion abut: each starts where the whole line before
// it ends, measured in the window's font, so that kerning across pieces is
// taken into account the same way the window will draw it.
class ExpansionLine
{
public:
    ExpansionLine(int top, const TextWidth &width, std::vector<TextPiece> &pieces)
        : m_top(top), m_width(width), m_pieces(pieces)
    {
    }

    void base(const std::string &text) { add(text, m_top, false); }
    void exponent(const std::string &text) { add(text, m_top - ExponentRise, true); }

private:
    void add(const std::string &text, int top, bool raised)
    {
        m_pieces.push_back({text, m_width(m_line), top, raised});
        m_line += text;
    }

    int m_top;
    const TextWidth &m_width;
    std::vector<TextPiece> &m_pieces;
    std::string m_line;
};

// An exponent of 1 is not written.
std::string power(int exponent)
{
    return exponent >= 2 ? std::to_string(exponent) : std::string();
}

// Every term in formula mode; in coefficient mode term k, a dot for each
// other term, and nothing for the last term unless it is term k.
void planExpansion(const DrawingRequest &request, int top, const TextWidth &width,
                   std::vector<TextPiece> &pieces)
{
    const int n = request.exponent;
    const bool allTerms = request.mode == Mode::Formula;
    const auto shown = [&](int j) { return allTerms || j == request.coefficientIndex; };
    const std::vector<std::string> row = allTerms ? pascalRow(n) : std::vector<std::string>();
    const std::string nText = std::to_string(n);

    ExpansionLine line(top, width, pieces);
    line.base("     (a + b)");
    line.exponent(nText);
    if (shown(0)) {
        line.base(" = a");
        line.exponent(nText);
    } else {
        line.base(" = ");
        line.base(".");
    }
    for (int j = 1; j < n; ++j) {
        if (!shown(j)) {
            line.base(".");
            continue;
        }
        line.base(" + " + (allTerms ? row[j] : coefficient(n, j)) + "a");
        line.exponent(power(n - j));
        line.base("b");
        line.exponent(power(j));
    }
    if (shown(n)) {
        line.base(" + b");
        line.exponent(nText);
    }
}

} // namespace

const TextPiece &triangleEntry(const DrawingPlan &plan, int row, int column)
{
    assert(row >= 0 && row < plan.triangleRows && column >= 0 && column <= row);
    // Rows 0 to row - 1 come first, with 1, 2, ..., row entries.
    return plan.pieces[std::size_t(row * (row + 1) / 2 + column)];
}

DrawingPlan planDrawing(const DrawingRequest &request, const TextWidth &width)
{
    const int n = request.exponent;
    assert(n >= 2 && n <= MaxExponent);
    assert(request.mode == Mode::Formula
           || (request.coefficientIndex >= 0 && request.coefficientIndex <= n));

    DrawingPlan plan;
    int lineTop = 0;
    if (request.mode == Mode::Formula) {
        plan.titleShown = true;
        plan.titleTop = rowTop(n + 2);
        planTriangle(n, plan.pieces);
        plan.triangleRows = n + 1;
        lineTop = rowTop(n + 4);
    } else {
        plan.coefficientHeading = request.headingLead + std::to_string(request.coefficientIndex);
        lineTop = request.clientHeight / 3;
    }
    plan.expansionStart = plan.pieces.size();
    planExpansion(request, lineTop, width, plan.pieces);
    return plan;
}

} // namespace Binomial
