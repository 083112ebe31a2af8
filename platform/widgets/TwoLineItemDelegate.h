#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// A list row in two parts: the row's own text, and under it, in grey, the text the row gives
// for another role; both wrap to the list's width, so the row is as high as they need.
class TwoLineItemDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    TwoLineItemDelegate(int secondLineRole, QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct Lines {
        QRect first, second;
    };
    Lines layout(const QStyleOptionViewItem &option, const QModelIndex &index, int width) const;
    QString secondLine(const QModelIndex &index) const;
    int textWidth(const QStyleOptionViewItem &option) const;

    const int m_secondLineRole;
    QAbstractItemView *m_view;
};
