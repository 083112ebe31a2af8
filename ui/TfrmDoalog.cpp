#include "ui/TfrmDoalog.h"

#include "platform/TextScale.h"
#include "platform/widgets/AccessibleRole.h"
#include "platform/widgets/ScreenFit.h"
#include "platform/widgets/WindowDragger.h"
#include "ui/MessagePictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

const QColor kFill(226, 226, 226);
constexpr int kCaptionWidth = 340;

struct KindLook {
    const char *title;
    QColor colour;
};

KindLook lookOf(TfrmDoalog::Kind kind)
{
    switch (kind) {
    case TfrmDoalog::Warning:
        return {"Попередження", QColor(0, 0, 255)};
    case TfrmDoalog::Error:
        return {"Помилка", QColor(255, 0, 0)};
    case TfrmDoalog::Information:
        return {"Інформація", QColor(0, 0, 128)};
    case TfrmDoalog::Confirmation:
        break;
    }
    return {"Підтвердження", QColor(0, 128, 0)};
}

} // namespace

TfrmDoalog::Seams &TfrmDoalog::seams()
{
    static Seams instance;
    return instance;
}

int TfrmDoalog::Dlg(const QString &text, Kind kind, QWidget *owner)
{
    if (seams().respond)
        return seams().respond(text, kind);
    // Without an owner named, the dialog belongs to the window the user is working in: the window
    // manager keeps it above that window and gives the keyboard back to it afterwards.
    TfrmDoalog dialog(text, kind, owner ? owner : QApplication::activeWindow());
    return dialog.exec();
}

TfrmDoalog::TfrmDoalog(const QString &text, Kind kind, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , m_kind(kind)
    , m_kindColour(lookOf(kind).colour)
{
    setObjectName(QStringLiteral("frmDoalog"));
    setWindowTitle(QStringLiteral("КАДО 2014 - ") + QString::fromUtf8(lookOf(kind).title));
    setWindowOpacity(220 / 255.0);
    // A screen reader announces an alert with its labels as soon as it appears, as the beep and
    // the colour do for the eye; the text is read once, from its label.
    AccessibleRole::set(this, QAccessible::AlertMessage);
    setAccessibleName(QString::fromUtf8(lookOf(kind).title));
    // Pressing anywhere but on a button drags the borderless box; on Wayland only the
    // compositor may move a window, so the dragger asks it to.
    (new WindowDragger(*this))->attach(this);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);
    setStyleSheet(QStringLiteral(
        "QPushButton { background-color: rgb(200, 213, 200); border: 1px solid rgb(120, 140, 120);"
        " border-radius: 3px; }"
        "QPushButton:hover, QPushButton:pressed { background-color: rgb(192, 220, 192); }"
        "QPushButton:focus { border: 2px solid rgb(60, 90, 60); }"));

    im = new QLabel(this);
    im->setGeometry(18, 16, 48, 48);
    im->setPixmap(MessagePictures::picture(kind, 48, im->devicePixelRatioF()));
    im->setAccessibleName(QString::fromUtf8(lookOf(kind).title));

    lbTitle = new QLabel(QString::fromUtf8(lookOf(kind).title), this);
    QFont titleFont = TextScale::sizedAs(font, 13);
    titleFont.setBold(true);
    lbTitle->setFont(titleFont);
    lbTitle->setStyleSheet(QStringLiteral("color: %1;").arg(m_kindColour.name()));
    lbTitle->move(88, 14);
    lbTitle->adjustSize();

    lbCaption = new QLabel(this);
    lbCaption->setTextFormat(Qt::PlainText);
    lbCaption->setWordWrap(true);
    lbCaption->setFixedWidth(kCaptionWidth);
    const int oneLine = lbCaption->fontMetrics().height();
    lbCaption->setText(text);
    const int textHeight = qMax(oneLine, lbCaption->heightForWidth(kCaptionWidth));
    lbCaption->setGeometry(88, 39, kCaptionWidth, textHeight);
    const int growth = textHeight - oneLine;
    resize(436, 101 + growth);

    edEnter = new QLineEdit(this);
    edEnter->setObjectName(QStringLiteral("edEnter"));
    edEnter->setFrame(false);
    QFont tiny = font;
    tiny.setPixelSize(6);
    edEnter->setFont(tiny);
    edEnter->setStyleSheet(QStringLiteral("background-color: rgb(226, 226, 226); border: none;"));
    edEnter->setGeometry(225, 70 + growth, 34, 10);
    // The box holds the focus when the dialog opens, named by the dialog's kind. A screen reader
    // has read the text with the alert already; the box, read as the keyboard arrives, tells how
    // to answer. While it has the keyboard a dotted frame round the text shows where the
    // keyboard is (the box itself is hidden).
    edEnter->setAccessibleName(QString::fromUtf8(lookOf(kind).title));
    edEnter->setAccessibleDescription(
        kind == Confirmation
            ? QStringLiteral("Щоб відповісти, натисніть Tab і оберіть «Так» або «Ні»; "
                             "Esc — відповідь «Ні».")
            : QStringLiteral("Щоб закрити повідомлення, натисніть Tab, потім Enter на "
                             "кнопці «OK»."));
    edEnter->installEventFilter(this);

    // The buttons sit on the bottom edge, so they move down as the text grows.
    bYes = makeButton(QStringLiteral("&Так"), QRect(138, 68 + growth, 81, 25), ResultYes);
    bNo = makeButton(QStringLiteral("&Ні"), QRect(225, 68 + growth, 79, 25), ResultNo);
    bOk = makeButton(QStringLiteral("&OK"), QRect(180, 68 + growth, 79, 25), ResultOk);
    const bool confirmation = kind == Confirmation;
    bYes->setVisible(confirmation);
    bNo->setVisible(confirmation);
    bOk->setVisible(!confirmation);
    edEnter->move(225, (confirmation ? bYes : bOk)->y());

    if (kind == Error) {
        if (seams().beep)
            seams().beep();
        else
            QApplication::beep();
    }
}

QPushButton *TfrmDoalog::makeButton(const QString &caption, QRect geometry, int result)
{
    auto *button = new QPushButton(caption, this);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->hide();
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    return button;
}

void TfrmDoalog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ScreenFit::placeAround(this, ScreenFit::freeArea(this).center());
    edEnter->setFocus();
}

void TfrmDoalog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), kFill);
    p.setPen(QPen(m_kindColour, 2));
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    if (edEnter->hasFocus()) {
        p.setPen(QPen(m_kindColour, 1, Qt::DotLine));
        p.drawRect(lbCaption->geometry().adjusted(-4, -3, 3, 2));
    }
}

bool TfrmDoalog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edEnter
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QDialog::eventFilter(watched, event);
}

void TfrmDoalog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Only a question can be refused with Esc; a message must be acknowledged.
        if (m_kind == Confirmation)
            done(ResultNo);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter answers only through the button that has the focus, never from the hidden box.
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TfrmDoalog::closeEvent(QCloseEvent *event)
{
    event->accept();
    done(ResultClosed);
}

int InfoDlg(const QString &text)
{
    return TfrmDoalog::Dlg(text, TfrmDoalog::Information);
}

int WarningDlg(const QString &text)
{
    return TfrmDoalog::Dlg(text, TfrmDoalog::Warning);
}

int ErrorDlg(const QString &text)
{
    return TfrmDoalog::Dlg(text, TfrmDoalog::Error);
}

bool ConfirmDlg(const QString &text)
{
    return TfrmDoalog::Dlg(text, TfrmDoalog::Confirmation) == TfrmDoalog::ResultYes;
}
