#pragma once

#include <QObject>

class QWidget;

// In data editors Enter moves on to the next control as Tab would; the key itself is consumed,
// so nothing is typed and no default button fires.
class EnterMovesFocus final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void attach(QWidget *editor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
