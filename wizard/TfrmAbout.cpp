#include "wizard/TfrmAbout.h"

#include "data/TDM.h"
#include "game/widgets/TfrmTetris.h"
#include "platform/ActionGuard.h"
#include "platform/LinkOpener.h"
#include "platform/TextScale.h"
#include "platform/widgets/ScreenFit.h"
#include "platform/widgets/WindowDragger.h"
#include "ui/MessagePictures.h"
#include "ui/TfrmDoalog.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The keys that press a focused link or picture, as they press a button.
bool pressesIt(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
           || key->key() == Qt::Key_Space;
}

const QString kPortal = QStringLiteral("www.kado2014.example");

// The box's design size at 96 dpi; it grows from it as the desktop's text needs.
constexpr QSize kDesignSize(337, 197);
constexpr QSize kButtonSize(73, 25);

QFrame *filledRectangle(QWidget *parent, const QColor &colour)
{
    auto *shape = new QFrame(parent);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, colour);
    shape->setPalette(palette);
    shape->setAutoFillBackground(true);
    return shape;
}

} // namespace

void TfrmAbout::Appear(TDM &dm, QWidget *owner)
{
    TfrmAbout frmAbout(dm, owner);
    frmAbout.exec();
}

TfrmAbout::TfrmAbout(TDM &dm, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , DM(dm)
{
    setObjectName(QStringLiteral("frmAbout"));
    // The box has no title bar; a screen reader still announces it by its name when it opens.
    setWindowTitle(QStringLiteral("Про програму"));
    setAccessibleName(windowTitle());
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    const QColor face = palette().color(QPalette::Button);

    // The box's face holds everything; the black band at its left holds the picture.
    Shape1 = filledRectangle(this, face);
    Shape2 = filledRectangle(Shape1, Qt::black);
    Shape2->setFixedWidth(68);
    imInfo = new QLabel(Shape2);
    imInfo->setFixedSize(32, 32);
    imInfo->setPixmap(
        MessagePictures::picture(TfrmDoalog::Information, 32, imInfo->devicePixelRatioF()));
    imInfo->setCursor(Qt::PointingHandCursor);
    imInfo->installEventFilter(this);
    // What the mouse reaches by a double click the keyboard reaches by Tab and Enter.
    imInfo->setFocusPolicy(Qt::StrongFocus);
    imInfo->setAccessibleName(QStringLiteral("Інформація"));
    imInfo->setStyleSheet(QStringLiteral("QLabel:focus { border: 1px dotted black; }"));

    cxGroupBox1 = new QGroupBox(Shape1);
    // The caption's first word stands on its own line, as the wrap in a narrower box would put it.
    cxLabel2 = makeLabel(QStringLiteral("ПРОГРАМА\nстворення заяви-реєстраційної картки "
                                        "особи,яка бажає пройти КАДО в 2014 році"),
                         true);
    lbvi = makeLabel(QString(), false);
    cxLabel1 = makeLabel(QStringLiteral("Розроблено для кампанії КАДО 2014\n"
                                        "на замовлення регіональних центрів"),
                         true);

    cxButton1 = new QPushButton(QStringLiteral("Закрити"), Shape1);
    cxButton1->setMinimumSize(kButtonSize);
    cxButton1->setCursor(Qt::PointingHandCursor);
    cxButton1->setDefault(true);
    connect(cxButton1, &QPushButton::clicked, this, &QDialog::accept);

    hlPortal = makeLink();
    hlPortal->setAccessibleName(QStringLiteral("Портал КАДО"));
    hlRegCenter = makeLink();
    hlRegCenter->setAccessibleName(QStringLiteral("Сайт регіонального центру"));
    hlRegCenter->hide();
    layOut();
    // Tab goes round as the eye reads the box: the picture, the links, then the button.
    setTabOrder(imInfo, hlPortal);
    setTabOrder(hlPortal, hlRegCenter);
    setTabOrder(hlRegCenter, cxButton1);

    auto *dragger = new WindowDragger(*this);
    for (QWidget *body : std::initializer_list<QWidget *>{Shape1, Shape2, cxGroupBox1})
        dragger->attach(body);
    // The band drags the box, the picture on it does not: its double click opens the game.
    imInfo->setAttribute(Qt::WA_NoMousePropagation);
    FormCreate();
    // Sized once filled in: the version, and the regional centre's link where there is one.
    fitToText();
}

TfrmAbout::~TfrmAbout()
{
    // A link may still hold the focus when the box goes: its cursor must not outlive the box.
    hlPortalExit();
}

void TfrmAbout::layOut()
{
    auto *band = new QVBoxLayout(Shape2);
    band->setContentsMargins(16, 16, 16, 16);
    band->addWidget(imInfo);
    band->addStretch(1);

    auto *caption = new QVBoxLayout(cxGroupBox1);
    caption->setContentsMargins(5, 11, 5, 10);
    caption->addWidget(cxLabel2);
    caption->addWidget(lbvi);
    caption->addStretch(1);
    caption->addWidget(cxLabel1);

    auto *face = new QGridLayout(Shape1);
    face->setContentsMargins(8, 8, 8, 8);
    face->setHorizontalSpacing(6);
    face->setVerticalSpacing(0);
    face->addWidget(Shape2, 0, 0, 3, 1);
    face->addWidget(cxGroupBox1, 0, 1, 1, 2);
    face->setRowStretch(0, 1);
    face->addWidget(hlPortal, 1, 1);
    face->addWidget(hlRegCenter, 2, 1);
    face->addWidget(cxButton1, 1, 2, 2, 1, Qt::AlignRight | Qt::AlignBottom);
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(Shape1);
}

void TfrmAbout::fitToText()
{
    // The design's size at 96 dpi; with larger text the box widens as the text does and is as
    // tall as its wrapped captions and its links need.
    ensurePolished();
    // The design's button size is the least: a wider caption takes its room from the links'
    // column, which has room to spare, rather than be cut.
    cxButton1->setMinimumSize(cxButton1->sizeHint().expandedTo(kButtonSize));
    const int width = TextScale::grown(kDesignSize.width());
    setFixedSize(width, qMax(kDesignSize.height(), heightForWidth(width)));
}

QLabel *TfrmAbout::makeLabel(const QString &text, bool wordWrap)
{
    auto *label = new QLabel(text, cxGroupBox1);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(wordWrap);
    return label;
}

QLineEdit *TfrmAbout::makeLink()
{
    auto *link = new QLineEdit(Shape1);
    link->setReadOnly(true);
    link->setFrame(false);
    link->setCursor(Qt::PointingHandCursor);
    QPalette palette = link->palette();
    palette.setColor(QPalette::Text, palette.color(QPalette::Link));
    link->setPalette(palette);
    QFont underlined = link->font();
    underlined.setUnderline(true);
    link->setFont(underlined);
    link->installEventFilter(this);
    // A borderless read-only box shows no focus of its own; the dotted frame shows where Enter
    // will go. The link stands on the box's face, as text does, not on an editor's white.
    link->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid transparent;"
                                       " background: transparent; }"
                                       "QLineEdit:focus { border: 1px dotted black; }"));
    return link;
}

void TfrmAbout::FormCreate()
{
    // The version is the program's own: the build writes it into the application's metadata.
    const QString version = QCoreApplication::applicationVersion();
    lbvi->setText(version.isEmpty() ? QString() : QStringLiteral("Версія ") + version);
    hlPortal->setText(kPortal);
    guardedConnect(&DM.mdRegCenters, &MemTable::currentChanged, this, &TfrmAbout::showRegCenter);
    hlRegCenter->setVisible(DM.LocateRegCenter());
    showRegCenter();
}

void TfrmAbout::showRegCenter()
{
    hlRegCenter->setText(DM.mdRegCenters.value(RegCenters::WebSite).toString());
}

void TfrmAbout::hlPortalEnter()
{
    if (m_handCursor)
        return;
    QApplication::setOverrideCursor(Qt::PointingHandCursor);
    m_handCursor = true;
}

void TfrmAbout::hlPortalExit()
{
    if (!m_handCursor)
        return;
    QApplication::restoreOverrideCursor();
    m_handCursor = false;
}

void TfrmAbout::imInfoDblClick()
{
    TfrmTetris::Appear(this);
    // Back to the box, keys included, even where no window manager hands the focus back.
    activateWindow();
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    const bool link = watched == hlPortal || watched == hlRegCenter;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (watched == imInfo) {
            imInfoDblClick();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (link && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            LinkOpener::open(static_cast<QLineEdit *>(watched)->text());
        break;
    case QEvent::KeyPress:
        if ((link || watched == imInfo) && pressesIt(static_cast<QKeyEvent *>(event))) {
            if (link)
                LinkOpener::open(static_cast<QLineEdit *>(watched)->text());
            else
                imInfoDblClick();
            return true;
        }
        break;
    case QEvent::FocusIn:
        if (link)
            hlPortalEnter();
        break;
    case QEvent::FocusOut:
        if (link)
            hlPortalExit();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QWidget *owner = parentWidget())
        ScreenFit::placeAround(this, owner->window()->geometry().center());
    cxButton1->setFocus();
}
