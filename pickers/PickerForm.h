#pragma once

#include <QDialog>

#include <functional>

class QPushButton;
class QVBoxLayout;
class TDM;

// What the two pickers share: a borderless modal form centred on its owner, a bottom panel
// with "Обрати" and "Відмовитися", and the rule that the form closes only through these two
// buttons. Enter presses "Обрати" when it is enabled, Esc presses "Відмовитися"; the window
// manager's close does nothing.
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
    void showEvent(QShowEvent *event) override;

    void runPreparationSeam();
    // The area above the button panel, for the picker's own controls.
    QVBoxLayout *upperArea() const { return m_upper; }

    TDM &DM;

private:
    void btnOkClick();
    void btnCancelClick();
    void reject() override;

    QVBoxLayout *m_upper = nullptr;
};
