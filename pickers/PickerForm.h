#pragma once

#include <QDialog>

#include <functional>

class QAbstractItemView;
class QPushButton;
class QVBoxLayout;
class TDM;

// What the two pickers share: a borderless modal form centred on its owner, a bottom panel
// with "Обрати" and "Відмовитися", and the rule that the form closes only through these two
// buttons. The keyboard starts where choosing starts. Enter presses "Обрати" when it is enabled
// and the row of the list chosen from has been aimed at: moved to or reached there by the
// keyboard or the mouse, or chosen earlier and opened on. Otherwise Enter only takes the
// keyboard to that row, which a screen reader then reads; a second Enter chooses it. Esc
// presses "Відмовитися"; the window manager's close does nothing.
class PickerForm : public QDialog {
    Q_OBJECT

public:
    // How a prepared form is run: modally by default; tests drive the real form instead and
    // return the result it closed with. duringPreparation runs inside the preparation, while
    // the wait window is up: tests slow the preparation down or make it fail there.
    struct Seams {
        std::function<int(PickerForm &)> runModal;
        std::function<void(PickerForm &)> duringPreparation;
    };
    static Seams &seams();

    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;
    bool CanCloseForm = false;

    // Runs the prepared form and answers whether it closed with "Обрати".
    bool runChosen();

protected:
    PickerForm(TDM &dm, QWidget *owner, const QSize &clientSize, const QString &caption);

    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    void runPreparationSeam();
    // The list whose row is chosen, and the control the keyboard starts in.
    void chooseFrom(QAbstractItemView *list, QWidget *startAt);
    // The row the list stands on was chosen before: Enter may confirm it.
    void takeCurrentAsAimed();
    // The area above the button panel, for the picker's own controls.
    QVBoxLayout *upperArea() const { return m_upper; }

    TDM &DM;

private:
    void btnOkClick();
    void btnCancelClick();
    void reject() override;

    bool aimed() const;

    QVBoxLayout *m_upper = nullptr;
    QAbstractItemView *m_choices = nullptr;
    QWidget *m_startAt = nullptr;
    bool m_aimed = false;
    bool m_startingUp = false;
};
