#include "pickers/SchoolList.h"

#include "platform/TableListModel.h"
#include "platform/widgets/RowsAccessible.h"

#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

SchoolList::SchoolList(MemTable &schools, QWidget *parent)
    : QWidget(parent)
    , m_schools(schools)
{
    setObjectName(QStringLiteral("grdSchools"));
    m_rows = new TableListModel(schools, this);

    edFilter = new QLineEdit(this);
    edFilter->setObjectName(QStringLiteral("edFilter"));
    edFilter->setClearButtonEnabled(true);
    edFilter->setPlaceholderText(QStringLiteral("Пошук за назвою"));
    // The only caption the row has is the one it shows while empty.
    edFilter->setAccessibleName(edFilter->placeholderText());

    viewSchools = new QListView(this);
    viewSchools->setObjectName(QStringLiteral("viewSchools"));
    viewSchools->setModel(m_rows);
    viewSchools->setModelColumn(nameColumn());
    viewSchools->setEditTriggers(QAbstractItemView::NoEditTriggers);
    viewSchools->setWordWrap(true);
    viewSchools->setUniformItemSizes(false);
    viewSchools->setResizeMode(QListView::Adjust);
    viewSchools->setAlternatingRowColors(true);
    // A screen reader reads the establishments' names and skips the rows the filter row hides.
    RowsAccessible::expose(viewSchools, nameColumn(), QAccessible::List);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(edFilter);
    layout->addWidget(viewSchools, 1);

    connect(edFilter, &QLineEdit::textChanged, this, &SchoolList::applyFilterRow);
    connect(viewSchools->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SchoolList::onCurrentChanged);
    // A refilter of the table rebuilds the rows: the filter row applies to the new ones, and
    // the list keeps standing on the table's row.
    connect(m_rows, &QAbstractItemModel::modelReset, this, [this] {
        applyFilterRow();
        showTableRow();
    });
}

int SchoolList::nameColumn() const
{
    return m_rows->fieldColumn(QStringLiteral("EOName"));
}

void SchoolList::setCaption(const QString &caption)
{
    viewSchools->setAccessibleName(caption);
    setToolTip(caption);
}

void SchoolList::showTableRow()
{
    const int row = m_schools.recNo();
    const QModelIndex current = row >= 0 && !viewSchools->isRowHidden(row)
                                    ? m_rows->index(row, nameColumn())
                                    : QModelIndex();
    viewSchools->setCurrentIndex(current);
    if (current.isValid())
        viewSchools->scrollTo(current);
}

QVariant SchoolList::currentKey() const
{
    const QModelIndex current = viewSchools->currentIndex();
    if (!current.isValid() || viewSchools->isRowHidden(current.row()))
        return {};
    return m_rows->data(m_rows->index(current.row(), m_rows->fieldColumn(QStringLiteral("EOID"))));
}

void SchoolList::onCurrentChanged(const QModelIndex &current)
{
    if (current.isValid())
        m_schools.moveTo(current.row());
}

void SchoolList::applyFilterRow()
{
    // The filter row only hides rows of the view; the table keeps every row its filter passes.
    const QString typed = edFilter->text();
    int firstShown = -1;
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        const bool shown = typed.isEmpty()
                           || m_rows->data(m_rows->index(row, nameColumn()))
                                  .toString()
                                  .contains(typed, Qt::CaseInsensitive);
        viewSchools->setRowHidden(row, !shown);
        if (shown && firstShown < 0)
            firstShown = row;
    }
    // The list stands on the table's row while it is shown, else on the first row shown.
    const QModelIndex current = viewSchools->currentIndex();
    if (!current.isValid() || viewSchools->isRowHidden(current.row()))
        viewSchools->setCurrentIndex(firstShown < 0 ? QModelIndex()
                                                    : m_rows->index(firstShown, nameColumn()));
}
