#pragma once

#include <QWidget>

// One place on a window taken in turn by several widgets (the start, forward and finish
// buttons): every one of them keeps the place's whole rectangle, shown or hidden, so the one
// about to show is already where it will be (the cursor may be put on it first). The place is
// as large as the largest of them needs, and no smaller than `least`.
class SharedPlace final : public QWidget {
    Q_OBJECT

public:
    SharedPlace(QSize least, QWidget *parent = nullptr);

    void add(QWidget *tenant);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const QSize m_least;
    QList<QWidget *> m_tenants;
};
