/*
 * Turns the triangle of a DrawingPlan into invisible push buttons laid over the painted numbers,
 * with names, tool-tips and cursors taken from listingFault and the host's limits. showTriangle
 * rebuilds the buttons only when the row count changes, then places each one from its piece and
 * the font metrics inside a widget sized to their union. takeFocus and moveFocus share the
 * remembered place; a click or Enter reaches choose.
 */
#include "trianglecells.h"

#include "binomial/coefficients.h"

#include <QPushButton>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QToolTip>

#include <algorithm>

namespace {

// Room around a number's digits, so that a click beside them still reaches
// it; the rows and columns stay well apart.
constexpr QMargins ClickMargins(3, 1, 3, 1);

// One number of the triangle: a button that paints nothing, so that the
// window's own drawing shows through it. A push button, so that screen
// readers know it as one and can press it.
class TriangleCell : public QPushButton
{
public:
    TriangleCell(TriangleCells *cells, int row, int column)
        : QPushButton(cells)
        , m_cells(cells)
        , m_row(row)
        , m_column(column)
    {
        // Object names follow row and column, so the button for C(4, 1) is named cell4_1.
        setObjectName(QStringLiteral("cell%1_%2").arg(row).arg(column));
        // With no focus policy, neither the mouse nor Tab gives these buttons the focus; the
        // setFocus calls in TriangleCells still do.
        setFocusPolicy(Qt::NoFocus);
        setAutoDefault(false);
        connect(this, &QAbstractButton::clicked, cells, [cells, row, column] { cells->choose(row, column); });
    }

protected:
    void paintEvent(QPaintEvent *) override {}

    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Keys from the keypad carry KeypadModifier, so only that modifier is masked out. With
            // Shift, Ctrl or Alt held, the key goes on to QPushButton's own handling.
            if (event->modifiers() & ~Qt::KeypadModifier)
                break;
            click();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (event->modifiers() & ~Qt::KeypadModifier)
                break;
            m_cells->moveFocus(m_row, m_column, event->key());
            return;
        default:
            break;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    TriangleCells *m_cells;
    int m_row;
    int m_column;
};

} // namespace

TriangleCells::TriangleCells(QWidget *window, LimitsOf limits, const QCursor &listableCursor)
    : QWidget(window)
    , m_limits(std::move(limits))
    , m_listableCursor(listableCursor)
{
    setObjectName(QStringLiteral("triangle"));
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TriangleCells::showTriangle(const Binomial::DrawingPlan &plan, const QTransform &toWindow,
                                 const QFontMetrics &metrics)
{
    // A number that goes while it holds the focus hands it to the window,
    // whose keys would otherwise stop, and the new triangle takes it back.
    const bool refocus = plan.triangleRows != rowCount() && focusedCell();
    // createCells resets the remembered place to -1, so it is saved first and handed to takeFocus,
    // which clamps it into the new triangle. Focus at (12, 5) with a new 5-row triangle lands on
    // C(4, 4).
    const int lastRow = m_lastRow;
    const int lastColumn = m_lastColumn;
    if (plan.triangleRows != rowCount()) {
        if (refocus)
            parentWidget()->setFocus(Qt::OtherFocusReason);
        createCells(plan.triangleRows);
    }
    // A coefficient-mode plan has no triangle rows, so nothing is shown.
    if (m_rows.empty()) {
        hide();
        return;
    }
    // Each place is the digit box in plan coordinates, widened by ClickMargins and mapped through
    // toWindow. The union of the places becomes this widget's geometry, and each cell is placed
    // relative to its top-left corner.
    QRect bounds;
    std::vector<std::vector<QRect>> places(m_rows.size());
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column <= row; ++column) {
            const Binomial::TextPiece &entry = Binomial::triangleEntry(plan, row, column);
            const QString text = QString::fromStdString(entry.text);
            // entry.y is the top of the cell, not the baseline, so the box runs down from there
            // for the font's full height.
            const QRect digits(entry.x, entry.y, metrics.horizontalAdvance(text), metrics.height());
            places[row].push_back(toWindow.mapRect(digits.marginsAdded(ClickMargins)));
            bounds |= places[row].back();
        }
    }
    setGeometry(bounds);
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column <= row; ++column)
            m_rows[row][column]->setGeometry(places[row][column].translated(-bounds.topLeft()));
    }
    show();
    if (refocus)
        takeFocus(lastRow, lastColumn);
}

void TriangleCells::createCells(int rows)
{
    // The old buttons are deleted before the vector is cleared. The remembered focus is dropped
    // because the triangle is new.
    for (const std::vector<QAbstractButton *> &row : m_rows)
        qDeleteAll(row);
    m_rows.clear();
    m_lastRow = m_lastColumn = -1;
    for (int n = 0; n < rows; ++n) {
        m_rows.emplace_back();
        for (int k = 0; k <= n; ++k) {
            // The cell is stored before describe runs, because describe finds it through cell(n,
            // k). show is needed because children added to a visible widget stay hidden otherwise.
            m_rows.back().push_back(new TriangleCell(this, n, k));
            describe(n, k);
            m_rows.back().back()->show();
        }
    }
}

QAbstractButton *TriangleCells::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column > row)
        return nullptr;
    return m_rows[std::size_t(row)][std::size_t(column)];
}

QAbstractButton *TriangleCells::focusedCell() const
{
    QWidget *focused = QApplication::focusWidget();
    // The only children made here are the cells from createCells, so a focus widget parented here
    // is one of those buttons.
    return focused && focused->parentWidget() == this ? static_cast<QAbstractButton *>(focused) : nullptr;
}

void TriangleCells::takeFocus(int row, int column)
{
    if (m_rows.empty())
        return;
    // A remembered place wins over the requested one; only when there is none are row and column
    // clamped into the triangle.
    if (m_lastRow < 0) {
        m_lastRow = std::clamp(row, 0, rowCount() - 1);
        m_lastColumn = std::clamp(column, 0, m_lastRow);
    }
    cell(m_lastRow, m_lastColumn)->setFocus(Qt::OtherFocusReason);
}

void TriangleCells::moveFocus(int row, int column, int key)
{
    switch (key) {
    case Qt::Key_Left:
        --column;
        break;
    case Qt::Key_Right:
        ++column;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    default:
        return;
    }
    // Up from row 0, Down past the last row and Left from column 0 do nothing, and Right past the
    // row's end is refused just below. Up from (4, 4) reaches (3, 3), the last entry of that row.
    if (row < 0 || row >= rowCount() || column < 0)
        return;
    if (key == Qt::Key_Right && column > row)
        return;
    m_lastRow = row;
    m_lastColumn = std::min(column, row);
    cell(m_lastRow, m_lastColumn)->setFocus(Qt::OtherFocusReason);
}

void TriangleCells::choose(int row, int column)
{
    // The limits are asked of the host for each row at the moment of the click, so listability
    // follows whatever the host hands over then.
    if (Binomial::listingFault(row, column, m_limits(row)) == Binomial::ListingFault::None) {
        emit listingRequested(row, column);
        return;
    }
    QAbstractButton *chosen = cell(row, column);
    QToolTip::showText(chosen->mapToGlobal(QPoint(0, chosen->height())), refusal(row, column), chosen);
}

// The name, the description for screen readers, the tool-tip and the
// pointer of C(n, k).
void TriangleCells::describe(int n, int k)
{
    QAbstractButton *number = cell(n, k);
    number->setAccessibleName(tr("C(%1, %2) = %3").arg(n).arg(k).arg(QString::fromStdString(Binomial::coefficient(n, k))));
    const bool listable = Binomial::listingFault(n, k, m_limits(n)) == Binomial::ListingFault::None;
    const QString sum = rowSum(n);
    if (listable) {
        number->setAccessibleDescription(
            tr("Enter lists the simple combinations of %n element(s) in class %1.", nullptr, n).arg(k) + u' ' + sum);
        number->setToolTip(tr("A click lists the simple combinations of %n element(s) in class %1.", nullptr, n).arg(k)
                           + u'\n' + sum);
        number->setCursor(m_listableCursor);
    } else {
        number->setAccessibleDescription(refusal(n, k) + u' ' + sum);
        number->setToolTip(refusal(n, k) + u'\n' + sum);
    }
}

QString TriangleCells::refusal(int n, int k) const
{
    // For a number that can be listed, no reason is written and the empty string below is
    // returned.
    const Binomial::CombinationLimits limits = m_limits(n);
    switch (Binomial::listingFault(n, k, limits)) {
    case Binomial::ListingFault::None:
        break;
    case Binomial::ListingFault::ClassBelowRange:
        // Within the triangle only class 0 is below the window's classes.
        return tr("C(%1, 0) = 1 counts one grouping, the empty one, which the combinatorics window does not list: "
                  "its classes start at %2.")
            .arg(n)
            .arg(limits.minClass);
    case Binomial::ListingFault::TooManyElements:
        return tr("The combinatorics window lists at most %1 elements, and row %2 has %2.").arg(limits.maxElements).arg(n);
    case Binomial::ListingFault::ClassAboveRange: {
        const QString reason =
            tr("With %1 elements the combinatorics window lists classes up to %2, not %3.").arg(n).arg(limits.maxClass).arg(k);
        if (k != n)
            return reason;
        return reason + u' ' + tr("C(%1, %1) = 1 counts the one grouping that takes all %1 elements.").arg(n);
    }
    }
    return {};
}

// Every row adds up to the number of all the subsets of its n elements.
QString TriangleCells::rowSum(int n) const
{
    // %n picks the plural form for n elements, while %1 and %2 take the row number and 2^n from
    // rowTotal.
    return tr("Row %1 adds up to 2^%1 = %2, all the subsets of %n element(s).", nullptr, n)
        .arg(n)
        .arg(QString::fromStdString(Binomial::rowTotal(n)));
}
