#include "pickers/SchoolList.h"

#include "data/TableFields.h"
#include "platform/ActionGuard.h"
#include "platform/TableListModel.h"
#include "platform/widgets/LineEditAccessible.h"
#include "platform/widgets/RowsAccessible.h"

#include <QHash>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// The style measures a wrapped name by laying its text out, which for a city's hundreds of
// establishments is most of the time a refilter takes. A name's size depends only on its text
// and the width it wraps in (the font is the list's), so each is measured once for a width.
class MeasuredOnceDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A splitter dragged across the form passes many widths; only the last few are kept.
        if (!m_sizes.contains(option.rect.width()) && m_sizes.size() >= kWidthsKept)
            m_sizes.clear();
        QHash<QString, QSize> &sizes = m_sizes[option.rect.width()];
        const QString text = index.data().toString();
        auto known = sizes.constFind(text);
        if (known == sizes.constEnd())
            known = sizes.insert(text, QStyledItemDelegate::sizeHint(option, index));
        return *known;
    }

private:
    static constexpr int kWidthsKept = 4;
    mutable QHash<int, QHash<QString, QSize>> m_sizes; // by the width the names wrap in
};

} // namespace

SchoolList::SchoolList(MemTable &schools, QWidget *parent)
    : QWidget(parent)
    , m_schools(schools)
{
    setObjectName(QStringLiteral("grdSchools"));
    m_rows = new TableListModel(schools, this);
    m_shown = new QSortFilterProxyModel(this);
    m_shown->setSourceModel(m_rows);
    m_shown->setFilterKeyColumn(nameColumn());
    m_shown->setFilterCaseSensitivity(Qt::CaseInsensitive);

    edFilter = new QLineEdit(this);
    LineEditAccessible::attach(edFilter);
    edFilter->setObjectName(QStringLiteral("edFilter"));
    edFilter->setClearButtonEnabled(true);
    edFilter->setPlaceholderText(QStringLiteral("Пошук за назвою"));
    // The only caption the row has is the one it shows while empty.
    edFilter->setAccessibleName(edFilter->placeholderText());

    viewSchools = new QListView(this);
    viewSchools->setObjectName(QStringLiteral("viewSchools"));
    viewSchools->setModel(m_shown);
    viewSchools->setModelColumn(nameColumn());
    viewSchools->setEditTriggers(QAbstractItemView::NoEditTriggers);
    viewSchools->setWordWrap(true);
    viewSchools->setUniformItemSizes(false);
    viewSchools->setResizeMode(QListView::Adjust);
    // A city's hundreds of wrapped names are measured once for the list's width, not again each
    // time the unit is focused or the filter row narrows the list.
    viewSchools->setItemDelegate(new MeasuredOnceDelegate(viewSchools));
    viewSchools->setAlternatingRowColors(true);
    // A screen reader reads the establishments' names, those the filter row shows.
    RowsAccessible::expose(viewSchools, nameColumn(), QAccessible::List);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(edFilter);
    layout->addWidget(viewSchools, 1);

    guardedConnect(edFilter, &QLineEdit::textChanged, this, &SchoolList::applyFilterRow);
    guardedConnect(viewSchools->selectionModel(), &QItemSelectionModel::currentChanged, this,
                   &SchoolList::onCurrentChanged);
    // A refilter of the table rebuilds the rows; the proxy applies the filter row to the new
    // ones, and the list keeps standing on the table's row.
    guardedConnect(m_shown, &QAbstractItemModel::modelReset, this,
                   &SchoolList::standOnTableRowOrFirst);
}

int SchoolList::nameColumn() const
{
    return m_rows->fieldColumn(Schools::EOName);
}

void SchoolList::setCaption(const QString &caption)
{
    viewSchools->setAccessibleName(caption);
    setToolTip(caption);
}

void SchoolList::showTableRow()
{
    const int row = m_schools.recNo();
    const QModelIndex current =
        row >= 0 ? m_shown->mapFromSource(m_rows->index(row, nameColumn())) : QModelIndex();
    viewSchools->setCurrentIndex(current);
    if (current.isValid())
        viewSchools->scrollTo(current);
}

QVariant SchoolList::currentKey() const
{
    const QModelIndex current = m_shown->mapToSource(viewSchools->currentIndex());
    if (!current.isValid())
        return {};
    return m_rows->data(current.siblingAtColumn(m_rows->fieldColumn(Schools::EOID)));
}

void SchoolList::onCurrentChanged(const QModelIndex &current)
{
    const QModelIndex row = m_shown->mapToSource(current);
    if (row.isValid())
        m_schools.moveTo(row.row());
}

void SchoolList::applyFilterRow()
{
    m_shown->setFilterFixedString(edFilter->text());
    standOnTableRowOrFirst();
}

void SchoolList::standOnTableRowOrFirst()
{
    // The list stands on the table's row while it is shown, else on the first row shown.
    showTableRow();
    if (!viewSchools->currentIndex().isValid() && m_shown->rowCount() > 0)
        viewSchools->setCurrentIndex(m_shown->index(0, nameColumn()));
}
