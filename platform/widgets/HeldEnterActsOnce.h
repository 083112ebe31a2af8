#pragma once

#include <QObject>

// Enter acts once however long it is held. Where the desktop repeats a held key (on Wayland
// the program itself repeats it, after 0.4 s on some desktops), the repeats would land on
// whatever took the focus after the first press: the list closed by Enter hands the keyboard
// to a button, the repeat presses the button and opens its picker, the next answers the picker.
// Installed on the application, it drops the repeats of Enter before any widget sees them.
class HeldEnterActsOnce final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
