#include "treeaccessible.h"

#include "countingtreeview.h"

namespace {

QAccessibleInterface *treeFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("CountingTreeView") && object && object->isWidgetType())
        return new TreeAccessible(static_cast<CountingTreeView *>(object));
    return nullptr;
}

int nodeCount(const CountingTreeView *view)
{
    return view && view->tree() ? int(view->tree()->nodes().size()) : 0;
}

} // namespace

TreeAccessible::TreeAccessible(CountingTreeView *view)
    : QAccessibleWidget(view, QAccessible::Tree)
{
}

TreeAccessible::~TreeAccessible()
{
    for (const QAccessible::Id id : std::as_const(m_nodes))
        QAccessible::deleteAccessibleInterface(id);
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

QAccessibleInterface *TreeAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const auto known = m_nodes.constFind(index);
    if (known != m_nodes.constEnd())
        return QAccessible::accessibleInterface(*known);
    auto *node = new TreeNodeAccessible(view(), index);
    m_nodes.insert(index, QAccessible::registerAccessibleInterface(node));
    return node;
}

int TreeAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *node = dynamic_cast<const TreeNodeAccessible *>(child);
    return node && node->node() < childCount() ? node->node() : -1;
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
    return view()->hasFocus() && view()->currentNode() >= 0 ? child(view()->currentNode()) : nullptr;
}

TreeNodeAccessible::TreeNodeAccessible(CountingTreeView *view, int node)
    : m_view(view)
    , m_node(node)
{
}

bool TreeNodeAccessible::isValid() const
{
    return m_node < nodeCount(m_view.data());
}

QWindow *TreeNodeAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *TreeNodeAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_view.data());
}

QString TreeNodeAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    if (t == QAccessible::Name)
        return m_view->drawing()->nodeText(m_node);
    if (t == QAccessible::Description)
        return m_view->drawing()->usedUpText(m_node);
    return {};
}

QRect TreeNodeAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect frame = m_view->nodeFrame(m_node);
    return QRect(m_view->mapToGlobal(frame.topLeft()), frame.size());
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
    const TreeNode &node = m_view->tree()->nodes()[std::size_t(m_node)];
    state.expandable = !node.isLeaf();
    state.expanded = node.state == TreeNode::State::Open;
    state.collapsed = node.state == TreeNode::State::Closed;
    state.selected = m_view->blockNode() == m_node;
    state.focused = m_view->currentNode() == m_node && m_view->hasFocus();
    return state;
}
