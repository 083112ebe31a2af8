#pragma once

#include <QAccessible>

#include <functional>

class QAbstractItemView;
class QModelIndex;

// Shows an item view to assistive technology as a list (or a tree) of its rows, each named by
// one column. Qt's own table interface hands over every column of the model, hidden ones
// included, and our views sit on tables whose hidden columns hold keys and raw texts: a screen
// reader must read the names the candidate sees, nothing else.
namespace RowsAccessible {

// Whether a row is the one the view stands on; by default the view's current row.
using CurrentRow = std::function<bool(const QModelIndex &row)>;

// From now on the view's interface lists its shown rows, named by nameColumn, with the role
// given (List or Tree) and the current row marked selected.
void expose(QAbstractItemView *view, int nameColumn, QAccessible::Role role,
            CurrentRow isCurrent = {});

} // namespace RowsAccessible
