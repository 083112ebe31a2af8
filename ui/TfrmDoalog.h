#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The program's own message dialog: borderless, semi-transparent, coloured by the kind of
// message, growing with its text, dragged by its body, with the keyboard focus parked in a box
// hidden under the buttons so that a stray Enter answers nothing.
class TfrmDoalog final : public QDialog {
    Q_OBJECT

public:
    enum Kind { Warning = 0, Error = 1, Information = 2, Confirmation = 3 };
    enum Result { ResultOk = 1, ResultClosed = 2, ResultYes = 6, ResultNo = 7 };

    // What tests put in place of a person and a loudspeaker. When respond is set, Dlg returns
    // its answer without showing anything.
    struct Seams {
        std::function<int(const QString &text, Kind kind)> respond;
        std::function<void()> beep;
    };
    static Seams &seams();

    // Shows one message modally and returns its result code.
    static int Dlg(const QString &text, Kind kind, QWidget *owner = nullptr);

    TfrmDoalog(const QString &text, Kind kind, QWidget *owner = nullptr);

    QLabel *lbTitle = nullptr;
    QLabel *lbCaption = nullptr;
    QLabel *im = nullptr;
    QLineEdit *edEnter = nullptr;
    QPushButton *bYes = nullptr;
    QPushButton *bNo = nullptr;
    QPushButton *bOk = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *makeButton(const QString &caption, QRect geometry, int result);

    Kind m_kind;
    QColor m_kindColour;
};

int InfoDlg(const QString &text);
int WarningDlg(const QString &text);
int ErrorDlg(const QString &text);
bool ConfirmDlg(const QString &text);
