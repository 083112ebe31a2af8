/*
 * Replaces Qt's accessibility interface for views passed to expose with one that presents each
 * shown row as a single child, named by a chosen column. expose records an Exposure per view in a
 * static hash, erases it when the view is destroyed, installs the factory once and deletes any
 * interface Qt already made. The factory's RowListInterface lists the shown rows lazily and keeps
 * one registered RowInterface per persistent index. It forgets removed rows on model resets,
 * layout changes, inserts and removals. Focus events naming the current row are posted queued
 * after the current row changes or the view takes the keyboard.
 */
#include "platform/widgets/RowsAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QListView>
#include <QPointer>
#include <QTableView>
#include <QTreeView>

namespace {

// Settings per view: the column whose data names a row, the role the view reports (Tree makes its
// rows TreeItems), and an optional test that replaces the current-index test for "selected".
struct Exposure {
    int nameColumn = 0;
    QAccessible::Role role = QAccessible::List;
    RowsAccessible::CurrentRow isCurrent;
};

// Keyed by the view's object pointer; the factory looks each asked object up here.
QHash<const QObject *, Exposure> &exposures()
{
    static QHash<const QObject *, Exposure> instance;
    return instance;
}

// Compares rows, not cells: a current index in column 3 matches a name index in column 0 of the
// same row. An invalid first index never matches.
bool sameRow(const QModelIndex &a, const QModelIndex &b)
{
    return a.isValid() && a.row() == b.row() && a.parent() == b.parent();
}

class RowListInterface;

// One row of the view, named by the exposed column.
class RowInterface final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The list is held by reference: it outlives its rows because its destructor deletes every row
    // interface it registered.
    RowInterface(RowListInterface &list, QAbstractItemView *view, const QModelIndex &name)
        : m_list(list)
        , m_view(view)
        , m_index(name)
    {}

    const QPersistentModelIndex &index() const { return m_index; }

    // Turns false once the view is destroyed (QPointer) or the row leaves the model (the
    // persistent index turns invalid).
    bool isValid() const override { return m_view && m_index.isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    // Only the Name is answered, from the name column's display data.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_index.data().toString() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    // visualRect is in viewport coordinates, so it is mapped through the viewport to the screen.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect shown = m_view->visualRect(m_index);
        return QRect(m_view->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    // A disabled view offers no actions; toggle is offered only for tree rows that have children.
    QStringList actionNames() const override
    {
        if (!isValid() || !m_view->isEnabled())
            return {};
        QStringList names{pressAction()};
        if (expandable())
            names << toggleAction();
        return names;
    }
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    bool current() const;
    // Children are asked for on column 0, where a tree hangs them, whatever the name column is.
    bool expandable() const
    {
        return qobject_cast<QTreeView *>(m_view.data())
               && m_view->model()->hasChildren(QModelIndex(m_index).siblingAtColumn(0));
    }

    RowListInterface &m_list;
    QPointer<QAbstractItemView> m_view;
    QPersistentModelIndex m_index;
};

// The view itself: its children are its shown rows, in the order the eye reads them.
class RowListInterface final : public QAccessibleWidget {
public:
    // Each connection has the view as context, so it ends with the view; the destructor also
    // disconnects them if the interface goes first.
    RowListInterface(QAbstractItemView *view, const Exposure &exposure)
        : QAccessibleWidget(view, exposure.role)
        , m_exposure(exposure)
    {
        QAbstractItemModel *model = view->model();
        const auto rowsMoved = [this] { forgetRows(); };
        m_connections << QObject::connect(model, &QAbstractItemModel::modelReset, view, rowsMoved)
                      << QObject::connect(model, &QAbstractItemModel::layoutChanged, view,
                                          rowsMoved)
                      << QObject::connect(model, &QAbstractItemModel::rowsInserted, view, rowsMoved)
                      << QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, rowsMoved);
        if (auto *tree = qobject_cast<QTreeView *>(view)) {
            // Expanding or collapsing changes only which rows show, so the row interfaces are kept
            // and only the list is rebuilt.
            const auto shownChanged = [this] { m_rowsKnown = false; };
            m_connections << QObject::connect(tree, &QTreeView::expanded, view, shownChanged)
                          << QObject::connect(tree, &QTreeView::collapsed, view, shownChanged);
        }
        // Qt announces the focused row by its own numbering of cells, which is not ours. The row
        // is announced when the keyboard reaches it and when the keyboard comes into the view.
        // The focus also moves while the view is being destroyed, when it is a plain widget by
        // then: it is compared as a widget, never taken for a view.
        m_connections << QObject::connect(view->selectionModel(),
                                          &QItemSelectionModel::currentChanged, view,
                                          [this] { announceFocusLater(); })
                      << QObject::connect(qApp, &QApplication::focusChanged, view,
                                          [this](QWidget *, QWidget *now) {
                                              if (now == widget())
                                                  announceFocusLater();
                                          });
    }

    // Row interfaces hold a reference to this list, so all are deleted with it.
    ~RowListInterface() override
    {
        for (const QMetaObject::Connection &connection : std::as_const(m_connections))
            QObject::disconnect(connection);
        for (QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
    }

    QAbstractItemView *view() const { return static_cast<QAbstractItemView *>(widget()); }
    const Exposure &exposure() const { return m_exposure; }

    int childCount() const override { return int(rows().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QVector<QPersistentModelIndex> &shown = rows();
        return index >= 0 && index < shown.size() ? childFor(shown.at(index)) : nullptr;
    }
    // Gives -1 for anything that is not a row, and for a row that is not shown now.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *row = dynamic_cast<const RowInterface *>(child);
        return row ? int(rows().indexOf(row->index())) : -1;
    }
    // Any cell under the point stands for its row, through the name column's sibling.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? childFor(at.siblingAtColumn(m_exposure.nameColumn)) : nullptr;
    }
    // There is a focused child only while the view itself holds the keyboard.
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        return view()->hasFocus() && current.isValid()
                   ? childFor(current.siblingAtColumn(m_exposure.nameColumn))
                   : nullptr;
    }

private:
    // The shown rows are built on first use and kept until a change clears m_rowsKnown.
    const QVector<QPersistentModelIndex> &rows() const
    {
        if (!m_rowsKnown) {
            m_rows = shownRows();
            m_rowsKnown = true;
        }
        return m_rows;
    }

    QVector<QPersistentModelIndex> shownRows() const
    {
        QVector<QPersistentModelIndex> shown;
        QAbstractItemModel *model = view()->model();
        const QModelIndex root = view()->rootIndex();
        const int column = m_exposure.nameColumn;
        // For a tree the walk starts at the first top-level row not hidden and follows indexBelow,
        // which visits expanded descendants in display order and skips collapsed ones.
        if (auto *tree = qobject_cast<QTreeView *>(view())) {
            QModelIndex at = model->index(0, column, root);
            while (at.isValid() && tree->isRowHidden(at.row(), root))
                at = at.sibling(at.row() + 1, column);
            for (; at.isValid(); at = tree->indexBelow(at))
                shown << at.siblingAtColumn(column);
            return shown;
        }
        // Tables and list views drop their hidden rows; other views list every row under the root.
        const auto *table = qobject_cast<QTableView *>(view());
        const auto *list = qobject_cast<QListView *>(view());
        for (int row = 0; row < model->rowCount(root); ++row) {
            const bool hidden =
                (table && table->isRowHidden(row)) || (list && list->isRowHidden(row));
            if (!hidden)
                shown << model->index(row, column, root);
        }
        return shown;
    }

    // One interface per persistent index, registered with Qt and kept, so a row asked for twice
    // gives the same interface and the same id.
    QAccessibleInterface *childFor(const QModelIndex &name) const
    {
        const QPersistentModelIndex key(name);
        auto found = m_children.constFind(key);
        if (found == m_children.cend())
            found =
                m_children.insert(key, QAccessible::registerAccessibleInterface(new RowInterface(
                                           const_cast<RowListInterface &>(*this), view(), name)));
        return QAccessible::accessibleInterface(*found);
    }

    // Rows that left the model take their interfaces with them; the others keep theirs, so a
    // screen reader that holds one still reads the same row.
    void forgetRows()
    {
        m_rowsKnown = false;
        // Only entries whose persistent index turned invalid are deleted; erase returns the next
        // entry, so the loop never steps past an erased one.
        for (auto it = m_children.begin(); it != m_children.end();) {
            if (it.key().isValid()) {
                ++it;
                continue;
            }
            QAccessible::deleteAccessibleInterface(it.value());
            it = m_children.erase(it);
        }
    }

    // After whatever else the move sets off has run (a picker refilters its list with the
    // view disabled for a moment, and the keyboard comes back to the view only then), and
    // after Qt's own announcement of the view taking the keyboard.
    void announceFocusLater()
    {
        // The id, not this, is captured: if the interface is deleted before the queued call runs,
        // the lookup gives null and nothing is announced. A destroyed view drops the call too.
        const QAccessible::Id id = QAccessible::uniqueId(this);
        QMetaObject::invokeMethod(
            view(),
            [id] {
                if (auto *list =
                        static_cast<RowListInterface *>(QAccessible::accessibleInterface(id)))
                    list->announceFocus(list->view()->currentIndex());
            },
            Qt::QueuedConnection);
    }

    // Nothing is announced for an invalid index or while the view lacks focus; the row list is
    // rebuilt first, because the rows may have changed before the call ran.
    void announceFocus(const QModelIndex &current)
    {
        if (!current.isValid() || !view()->hasFocus())
            return;
        m_rowsKnown = false;
        QAccessibleEvent event(childFor(current.siblingAtColumn(m_exposure.nameColumn)),
                               QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }

    Exposure m_exposure;
    QList<QMetaObject::Connection> m_connections;
    // Valid only while m_rowsKnown is true.
    mutable QVector<QPersistentModelIndex> m_rows;
    mutable bool m_rowsKnown = false;
    // Cached row interfaces by persistent index, so entries survive row moves and turn invalid
    // when their row is removed.
    mutable QHash<QPersistentModelIndex, QAccessible::Id> m_children;
};

QWindow *RowInterface::window() const
{
    return m_list.window();
}

QAccessibleInterface *RowInterface::parent() const
{
    return &m_list;
}

// Rows of a view exposed as Tree are TreeItems; every other role gives ListItems.
QAccessible::Role RowInterface::role() const
{
    return m_list.exposure().role == QAccessible::Tree ? QAccessible::TreeItem
                                                       : QAccessible::ListItem;
}

// The exposure's own test, when given, decides; otherwise a row is current when it shares the
// view's current index's row.
bool RowInterface::current() const
{
    const RowsAccessible::CurrentRow &isCurrent = m_list.exposure().isCurrent;
    return isCurrent ? isCurrent(m_index) : sameRow(m_view->currentIndex(), m_index);
}

// A row is offscreen when its visual rect misses the viewport. It is focused only when focusable,
// when the view has the keyboard and when it is the current row.
QAccessible::State RowInterface::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.selected = current();
    state.disabled = !m_view->isEnabled();
    state.focusable = m_view->focusPolicy() != Qt::NoFocus && m_view->isEnabled();
    state.focused =
        state.focusable && m_view->hasFocus() && sameRow(m_view->currentIndex(), m_index);
    state.offscreen = !m_view->viewport()->rect().intersects(m_view->visualRect(m_index));
    if (expandable()) {
        const bool open = static_cast<QTreeView *>(m_view.data())
                              ->isExpanded(QModelIndex(m_index).siblingAtColumn(0));
        state.expandable = true;
        state.expanded = open;
        state.collapsed = !open;
    }
    return state;
}

// Press focuses the view, makes the row current and scrolls to it. Toggle flips a tree node's
// expansion and is ignored for rows without children.
void RowInterface::doAction(const QString &name)
{
    if (!isValid() || !m_view->isEnabled())
        return;
    if (name == pressAction()) {
        m_view->setFocus();
        m_view->setCurrentIndex(m_index);
        m_view->scrollTo(m_index);
    } else if (name == toggleAction() && expandable()) {
        auto *tree = static_cast<QTreeView *>(m_view.data());
        const QModelIndex node = QModelIndex(m_index).siblingAtColumn(0);
        tree->setExpanded(node, !tree->isExpanded(node));
    }
}

// Only views registered through expose get the row interface; everything else gets null and falls
// to the other factories.
QAccessibleInterface *exposedRows(const QString &, QObject *object)
{
    const auto found = exposures().constFind(object);
    // A view being destroyed is asked for too, when its widget part hides: by then it is no
    // longer a view, and Qt's plain interface will do.
    auto *view = qobject_cast<QAbstractItemView *>(object);
    if (found == exposures().cend() || !view)
        return nullptr;
    return new RowListInterface(view, *found);
}

} // namespace

namespace RowsAccessible {

// Registering a view again overwrites its settings. The static's initializer installs the factory
// only once.
void expose(QAbstractItemView *view, int nameColumn, QAccessible::Role role, CurrentRow isCurrent)
{
    static const bool installed = [] {
        QAccessible::installFactory(exposedRows);
        return true;
    }();
    Q_UNUSED(installed);
    exposures().insert(view, {nameColumn, role, std::move(isCurrent)});
    // With no context object the lambda runs on the view's destruction and removes its entry.
    QObject::connect(view, &QObject::destroyed, [view] { exposures().remove(view); });
    // While a screen reader listens, the view's first changes already made Qt's own interface.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(view);
    // Ours is kept; Qt's is deleted so the next query goes through the factory and finds the
    // exposure.
    if (made && !dynamic_cast<RowListInterface *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace RowsAccessible
