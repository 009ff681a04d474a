#pragma once

#include "binomial/celllisting.h"
#include "binomial/drawingplan.h"

#include <QCursor>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QFontMetrics;

// The numbers of the drawn triangle as controls, over the numbers the
// window paints: each is a button that draws nothing, so the window's
// pixels stay as they are. A click on a number, or Enter on the focused
// one, asks for the list of the groupings it counts, the simple combinations
// of its row's n elements in its class k; a number that the combinatorics
// window cannot list says why in its tool-tip instead.
//
// The numbers take the focus from the keyboard alone (the window's key for
// its parts, then the arrows), never from the mouse or Tab: the window's
// tab stops stay as they are, and the focus shows only when the keyboard
// put it there. Screen readers read each number as "C(5, 2) = 10", with
// what Enter does, or why it cannot list, and the sum of its row.
class TriangleCells : public QWidget
{
    Q_OBJECT

public:
    // What the combinatorics window lists with n elements.
    using LimitsOf = std::function<Binomial::CombinationLimits(int n)>;

    TriangleCells(QWidget *window, LimitsOf limits, const QCursor &listableCursor);

    // One number for each entry of the plan's triangle, at its place on the
    // window: `toWindow` takes the plan's points there, and `metrics` are
    // those of the font the plan was measured in. A plan without a triangle
    // leaves none. A triangle of as many rows keeps its numbers, and the
    // focus, where they are.
    void showTriangle(const Binomial::DrawingPlan &plan, const QTransform &toWindow, const QFontMetrics &metrics);

    int rowCount() const { return int(m_rows.size()); }
    QAbstractButton *cell(int row, int column) const;
    // The number that holds the focus, if one does.
    QAbstractButton *focusedCell() const;

    // The focus goes to the number that had it last in this triangle, or
    // else to C(row, column), brought within the triangle.
    void takeFocus(int row, int column);

    // The arrows move the focus to the neighbouring number: Left and Right
    // within the row, Up and Down to the row above or below, at the same
    // place or the row's last. The focus stops at the edges.
    void moveFocus(int row, int column, int key);
    // A click, or Enter, on a number.
    void choose(int row, int column);

signals:
    // C(n, k) counts groupings the combinatorics window can list.
    void listingRequested(int n, int k);

private:
    void createCells(int rows);
    void describe(int n, int k);
    QString refusal(int n, int k) const;
    QString rowSum(int n) const;

    LimitsOf m_limits;
    QCursor m_listableCursor;
    std::vector<std::vector<QAbstractButton *>> m_rows;
    // The number the focus goes back to.
    int m_lastRow = -1;
    int m_lastColumn = -1;
};
