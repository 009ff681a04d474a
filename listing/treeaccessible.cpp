/*
 * Exposes the painted counting tree to screen readers. install() registers a factory that builds a
 * TreeAccessible for a CountingTreeView widget and nothing for other objects. The tree's children
 * are its nodes by index, made through makeItem. Each TreeNodeAccessible reads its name,
 * description, frame and state from the view and its drawing at the time it is asked, so a node
 * whose index is past the current node count reports itself invalid.
 */
#include "treeaccessible.h"

#include "countingtreeview.h"

namespace {

QAccessibleInterface *treeFactory(const QString &className, QObject *object)
{
    // For any other object this returns nothing, leaving Qt to its other factories.
    if (className == QLatin1String("CountingTreeView") && object && object->isWidgetType())
        return new TreeAccessible(static_cast<CountingTreeView *>(object));
    return nullptr;
}

int nodeCount(const CountingTreeView *view)
{
    // A view that is gone or has no tree counts as having no nodes.
    return view && view->tree() ? int(view->tree()->nodes().size()) : 0;
}

} // namespace

TreeAccessible::TreeAccessible(CountingTreeView *view)
    : PaintedItemsAccessible(view, QAccessible::Tree)
{
}

void TreeAccessible::install()
{
    QAccessible::installFactory(treeFactory);
}

CountingTreeView *TreeAccessible::view() const
{
    return static_cast<CountingTreeView *>(widget());
}

int TreeAccessible::childCount() const
{
    return nodeCount(view());
}

PaintedItemAccessible *TreeAccessible::makeItem(int index) const
{
    return new TreeNodeAccessible(view(), index);
}

QAccessibleInterface *TreeAccessible::childAt(int x, int y) const
{
    for (int index = 0; index < childCount(); ++index) {
        if (child(index)->rect().contains(x, y))
            return child(index);
    }
    return nullptr;
}

QAccessibleInterface *TreeAccessible::focusChild() const
{
    // There is a focus child only while the view has focus and a non-negative current node.
    return view()->hasFocus() && view()->currentNode() >= 0 ? child(view()->currentNode()) : nullptr;
}

TreeNodeAccessible::TreeNodeAccessible(CountingTreeView *view, int node)
    : PaintedItemAccessible(view, node)
    , m_view(view)
{
}

bool TreeNodeAccessible::isValid() const
{
    // The view is held by QPointer. Once the view is destroyed, data() is null, the count is zero
    // and every node turns invalid.
    return index() < nodeCount(m_view.data());
}

QString TreeNodeAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    if (t == QAccessible::Name)
        return m_view->drawing()->nodeText(index());
    if (t == QAccessible::Description)
        return m_view->drawing()->usedUpText(index());
    return {};
}

QRect TreeNodeAccessible::frame() const
{
    return m_view->nodeFrame(index());
}

QAccessible::State TreeNodeAccessible::state() const
{
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const TreeNode &node = m_view->tree()->nodes()[std::size_t(index())];
    state.expandable = !node.isLeaf();
    state.expanded = node.state == TreeNode::State::Open;
    state.collapsed = node.state == TreeNode::State::Closed;
    // Selected means the node is the view's block node, not the keyboard's current node.
    state.selected = m_view->blockNode() == index();
    state.focused = m_view->currentNode() == index() && m_view->hasFocus();
    return state;
}
