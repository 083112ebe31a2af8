/*
 * Draws the wizard's step table as a read-only list of icons and names. The constructor leaves
 * only the icon and name columns in sight and installs StepListDelegate, which paints each cell
 * from the pictures cached by rebuildIconMapping. The current step is the row whose PageTag equals
 * that of the table's current record, so every move of that record repaints the list.
 */
#include "wizard/StepList.h"

#include "data/TableFields.h"
#include "platform/TableListModel.h"
#include "platform/TextScale.h"
#include "platform/widgets/RowsAccessible.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

const QColor kCurrentText(0, 0, 113);
const QColor kCurrentBack(171, 197, 216);
const QColor kOtherText(128, 128, 128);

class StepListDelegate final : public QStyledItemDelegate {
public:
    StepListDelegate(TableListModel &model, StepList &list)
        : QStyledItemDelegate(&list)
        , m_model(model)
        , m_list(list)
    {}

    void paint(QPainter *p, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        MemTable &process = m_model.table();
        // The row's own tag, read from the PageTag column of the same row, is compared with the
        // tag of the record the table stands on.
        const int tag = index.siblingAtColumn(m_model.fieldColumn(Process::PageTag)).data().toInt();
        const int currentTag = process.value(Process::PageTag).toInt();
        const bool current = tag == currentTag;
        if (current)
            p->fillRect(option.rect, kCurrentBack);

        if (index.column() == m_model.fieldColumn(Process::ImageIdx)) {
            const QPixmap icon = m_list.iconOf(
                index.data().toInt(), StepList::viewProcessImageIdxGetProperties(tag, currentTag));
            // The icon is centred by its device-independent size, since the tile holds more pixels
            // than it covers on a dense screen.
            const QRect logical(QPoint(), icon.deviceIndependentSize().toSize());
            p->drawPixmap(option.rect.center() - logical.center(), icon);
            return;
        }
        const QRect textRect = option.rect.adjusted(2, 0, -2, 0);
        const QString text = index.data().toString();
        const int flags = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap;
        QFont font = option.font;
        font.setBold(current);
        // Up to three lines must fit the row, so a long name takes a smaller size.
        for (int size = 10; size >= 8; --size) {
            // Sizes 10, then 9, then 8 are tried; a text that still does not fit is drawn at 8.
            font = TextScale::sizedAs(font, size);
            if (QFontMetrics(font).boundingRect(textRect, flags, text).height()
                <= textRect.height())
                break;
        }
        p->setFont(font);
        p->setPen(current ? kCurrentText : kOtherText);
        p->drawText(textRect, flags, text);
    }

private:
    TableListModel &m_model;
    StepList &m_list;
};

} // namespace

StepList::StepList(TableListModel &dsProcess, QWidget *parent)
    : QTableView(parent)
{
    setObjectName(QStringLiteral("grdProcess"));
    setModel(&dsProcess);
    setItemDelegate(new StepListDelegate(dsProcess, *this));
    // The step the wizard stands on is drawn apart: the rows are drawn again as it moves.
    connect(&dsProcess.table(), &MemTable::currentChanged, viewport(),
            qOverload<>(&QWidget::update));
    // Disabled, the list takes no clicks, keys or focus.
    setEnabled(false);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QTableView { background: rgb(244, 248, 253); }"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(TextScale::grown(30));

    // Every column is hidden, then only the icon and the name are shown again. The icon moves to
    // the first place and keeps 37 pixels, and the name takes the rest of the width.
    for (int column = 0; column < dsProcess.columnCount(); ++column)
        setColumnHidden(column, true);
    const int icon = dsProcess.fieldColumn(Process::ImageIdx);
    const int name = dsProcess.fieldColumn(Process::PageName);
    setColumnHidden(icon, false);
    setColumnHidden(name, false);
    horizontalHeader()->moveSection(horizontalHeader()->visualIndex(icon), 0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(name, QHeaderView::Stretch);
    setColumnWidth(icon, 37);

    // A screen reader reads the step names, with the step the wizard stands on marked; the
    // other columns hold keys and the steps' raw texts.
    const int tag = dsProcess.fieldColumn(Process::PageTag);
    RowsAccessible::expose(
        this, name, QAccessible::List, [&dsProcess, tag](const QModelIndex &row) {
            // A row is marked when its tag equals the tag of the table's current record.
            return row.siblingAtColumn(tag).data() == dsProcess.table().value(Process::PageTag);
        });
}

QSize StepList::sizeHint() const
{
    // The header's length is the sum of all row heights, so the hint holds every row plus the
    // frame.
    return {QTableView::minimumSizeHint().width(), verticalHeader()->length() + 2 * frameWidth()};
}

QSize StepList::minimumSizeHint() const
{
    // At least three rows, or every row where the list has fewer.
    constexpr int kRowsAtLeast = 3;
    return {QTableView::minimumSizeHint().width(),
            qMin(sizeHint().height(),
                 kRowsAtLeast * verticalHeader()->defaultSectionSize() + 2 * frameWidth())};
}

void StepList::showRow(int row)
{
    // By a column that shows: the view does not scroll to a hidden one.
    const QModelIndex step = model()->index(row, horizontalHeader()->logicalIndex(0));
    if (step.isValid())
        scrollTo(step, QAbstractItemView::EnsureVisible);
}

StepIcons::Set StepList::viewProcessImageIdxGetProperties(int rowTag, int currentTag)
{
    // Example with current tag 200: tag 130 gives Normal, 200 gives Big and 300 gives Disabled.
    if (rowTag < 0)
        return StepIcons::Set::Disabled;
    if (rowTag == currentTag)
        return StepIcons::Set::Big;
    return rowTag < currentTag ? StepIcons::Set::Normal : StepIcons::Set::Disabled;
}

void StepList::rebuildIconMapping(MemTable &process)
{
    // Cleared first, so an index no longer in the table keeps no pictures.
    m_icons.clear();
    // Moving through the table emits currentChanged, which would repaint the list at each row, so
    // updates stay off until the walk ends.
    setUpdatesEnabled(false);
    try {
        for (process.first(); !process.eof(); process.next()) {
            const int idx = process.value(Process::ImageIdx).toInt();
            // The array follows Set's order, Normal, Big, Disabled, because iconOf indexes it by
            // the enumerator's value. A repeated index replaces its entry with the same pictures.
            m_icons.insert(idx, {StepIcons::icon(idx, StepIcons::Set::Normal),
                                 StepIcons::icon(idx, StepIcons::Set::Big),
                                 StepIcons::icon(idx, StepIcons::Set::Disabled)});
        }
    } catch (const std::exception &) {
        // A broken step row costs its icon, not the window.
    }
    // The table is left on its first row, also after an exception.
    process.first();
    setUpdatesEnabled(true);
}

QPixmap StepList::iconOf(int imageIdx, StepIcons::Set set) const
{
    const auto found = m_icons.constFind(imageIdx);
    // An index without pictures yields a null pixmap, which the delegate draws as nothing.
    return found == m_icons.cend() ? QPixmap() : (*found)[static_cast<size_t>(set)];
}
