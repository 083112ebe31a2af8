#include "pickers/UnitTree.h"

#include "platform/TableTreeModel.h"
#include "platform/widgets/RowsAccessible.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

#include <cmath>

UnitTree::UnitTree(TableTreeModel &model, const QString &nameField, QWidget *parent)
    : QTreeView(parent)
    , m_model(model)
    , m_nameColumn(model.table().requireField(nameField))
{
    setModel(&model);
    for (int column = 0; column < model.columnCount(); ++column)
        setColumnHidden(column, column != m_nameColumn);
    // The branches and the indentation go with the one column shown, not the hidden first one.
    setTreePosition(m_nameColumn);
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(true);
    setTextElideMode(Qt::ElideRight);
    setUniformRowHeights(false);
    setSortingEnabled(false);
    // Only the names of the units reach a screen reader, not the codes in the hidden columns.
    RowsAccessible::expose(this, m_nameColumn, QAccessible::Tree);
}

void UnitTree::focusTableRow()
{
    const QModelIndex unit = m_model.indexOfRow(m_model.table().recNo());
    if (!unit.isValid())
        return;
    const QModelIndex name = unit.siblingAtColumn(m_nameColumn);
    setCurrentIndex(name);
    scrollTo(name);
}

void UnitTree::keyboardSearch(const QString &search)
{
    if (search.isEmpty())
        return;
    const bool pause = !m_sinceLastKey.isValid()
                       || m_sinceLastKey.elapsed() > QApplication::keyboardInputInterval();
    m_sinceLastKey.restart();
    const bool sameLetterAgain = !pause && m_typed.size() == 1 && search == m_typed;
    m_typed = pause ? search : (sameLetterAgain ? m_typed : m_typed + search);

    // A new search, or the same letter again, moves on from the current unit; a longer prefix
    // first tries the current unit itself.
    QModelIndex start = currentIndex();
    if (!start.isValid())
        start = m_model.index(0, 0);
    else if (pause || sameLetterAgain)
        start = nextInTreeOrder(start);
    const QModelIndex found = findFrom(start, m_typed);
    if (!found.isValid())
        return;
    const QModelIndex name = found.siblingAtColumn(m_nameColumn);
    setCurrentIndex(name);
    scrollTo(name); // expands the nodes above it
}

QModelIndex UnitTree::findFrom(const QModelIndex &start, const QString &prefix) const
{
    QModelIndex at = start.isValid() ? start.siblingAtColumn(0) : m_model.index(0, 0);
    for (QModelIndex first = at; at.isValid();) {
        if (m_model.data(at.siblingAtColumn(m_nameColumn))
                .toString()
                .startsWith(prefix, Qt::CaseInsensitive))
            return at;
        at = nextInTreeOrder(at);
        if (!at.isValid())
            at = m_model.index(0, 0); // wraps around to the first root
        if (at == first)
            break;
    }
    return {};
}

QModelIndex UnitTree::nextInTreeOrder(const QModelIndex &index) const
{
    const QModelIndex node = index.siblingAtColumn(0);
    if (m_model.rowCount(node) > 0)
        return m_model.index(0, 0, node);
    for (QModelIndex up = node; up.isValid(); up = up.parent()) {
        const QModelIndex sibling = up.sibling(up.row() + 1, 0);
        if (sibling.isValid())
            return sibling;
    }
    return {};
}

int UnitTree::namesWidth() const
{
    return sizeHintForColumn(m_nameColumn) + 2 * frameWidth()
           + verticalScrollBar()->sizeHint().width();
}

void UnitTree::updateGeometries()
{
    QTreeView::updateGeometries();
    // On a screen scaled by a fraction (150 %) the rows' area, rounded outward to whole screen
    // pixels, covers the frame's bottom line; a pixel kept free under the rows leaves the frame
    // whole. The tree sets its margins here each time (the header's height above the rows).
    const qreal ratio = devicePixelRatioF();
    const QMargins margins = viewportMargins();
    if (ratio != std::floor(ratio) && margins.bottom() != 1)
        setViewportMargins(margins.left(), margins.top(), margins.right(), 1);
}
