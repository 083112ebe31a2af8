/*
 * Draws each row as its display text over a smaller, grey second text taken from another role,
 * both word-wrapped to one width. The width comes from the option or, during layout, from the
 * view's viewport. layout() measures both blocks; sizeHint stacks their heights with margins, and
 * paint draws the style's background without text before placing the two blocks at the same
 * positions.
 */
#include "platform/widgets/TwoLineItemDelegate.h"

#include <QAbstractItemView>
#include <QPainter>

namespace {

constexpr int kMargin = 4;
constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
const QColor kGrey(110, 110, 110);

QFont smaller(const QFont &font)
{
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.9);
    return small;
}

} // namespace

TwoLineItemDelegate::TwoLineItemDelegate(int secondLineRole, QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_secondLineRole(secondLineRole)
    , m_view(view)
{}

QString TwoLineItemDelegate::secondLine(const QModelIndex &index) const
{
    return index.data(m_secondLineRole).toString();
}

int TwoLineItemDelegate::textWidth(const QStyleOptionViewItem &option) const
{
    // While the list is laid out the option's rectangle is not known yet: the viewport is.
    const int width = option.rect.width() > 0 ? option.rect.width() : m_view->viewport()->width();
    // A narrow viewport still gets 40 pixels of text, so wrapping never measures against zero or a
    // negative width; a 300-pixel viewport gives 292.
    return qMax(width - 2 * kMargin, 40);
}

TwoLineItemDelegate::Lines TwoLineItemDelegate::layout(const QStyleOptionViewItem &option,
                                                       const QModelIndex &index, int width) const
{
    // The 10000-pixel height only bounds the measure: boundingRect returns the height the wrapped
    // text needs within the width.
    const QRect first =
        QFontMetrics(option.font)
            .boundingRect(QRect(0, 0, width, 10000), kFlags, index.data().toString());
    const QRect second = QFontMetrics(smaller(option.font))
                             .boundingRect(QRect(0, 0, width, 10000), kFlags, secondLine(index));
    return {first, second};
}

QSize TwoLineItemDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const int width = textWidth(option);
    const Lines lines = layout(option, index, width);
    // Margins above, between and below the two blocks; the width is the text width plus both side
    // margins.
    return {width + 2 * kMargin, lines.first.height() + lines.second.height() + 3 * kMargin};
}

void TwoLineItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // Cleared so that the style paints only the selection and background; the text is drawn below
    // in two sizes.
    background.text.clear();
    QWidget *widget = m_view;
    widget->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const int width = textWidth(option);
    const Lines lines = layout(option, index, width);
    const bool selected = option.state & QStyle::State_Selected;
    const QPoint origin = option.rect.topLeft() + QPoint(kMargin, kMargin);
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRect(origin, QSize(width, lines.first.height())), kFlags,
                      index.data().toString());
    painter->setFont(smaller(option.font));
    // On a selected row the grey would sink into the highlight, so both lines take the highlighted
    // text colour.
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : kGrey);
    painter->drawText(QRect(origin + QPoint(0, lines.first.height() + kMargin),
                            QSize(width, lines.second.height())),
                      kFlags, secondLine(index));
    painter->restore();
}
