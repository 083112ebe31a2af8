#pragma once

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDM;

// The about box: what the program is for, its version, the campaign portal's link and, once
// the place of residence is known, the link of the regional centre that serves it. A double
// click on the picture opens the falling-blocks game.
class TfrmAbout final : public QDialog {
    Q_OBJECT

public:
    // Opens the box modally over the owner and frees it when it closes.
    static void Appear(TDM &dm, QWidget *owner = nullptr);

    explicit TfrmAbout(TDM &dm, QWidget *owner = nullptr);
    ~TfrmAbout() override;

    void hlPortalEnter();
    void hlPortalExit();
    void imInfoDblClick();

    QFrame *Shape1 = nullptr;
    QFrame *Shape2 = nullptr;
    QLabel *imInfo = nullptr;
    QGroupBox *cxGroupBox1 = nullptr;
    QLabel *cxLabel2 = nullptr;
    QLabel *lbvi = nullptr;
    QLabel *cxLabel1 = nullptr;
    QPushButton *cxButton1 = nullptr;
    QLineEdit *hlPortal = nullptr;
    QLineEdit *hlRegCenter = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void layOut();
    void fitToText();
    QLabel *makeLabel(const QString &text, bool wordWrap);
    QLineEdit *makeLink();
    void showRegCenter();

    TDM &DM;
    bool m_handCursor = false; // the application-wide hand cursor set by a link's focus
};
