#include "ui/TfrmStart.h"

#include "data/TDM.h"
#include "platform/ActionGuard.h"
#include "platform/ToolkitTexts.h"
#include "platform/widgets/KeyboardLayout.h"
#include "platform/widgets/ScreenFit.h"
#include "ui/TfrmDoalog.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

bool TfrmStart::Appear(TDM &dm)
{
    TfrmStart screen(dm);
    ScreenFit::placeAround(&screen, ScreenFit::freeArea(&screen).center());
    return screen.exec() == QDialog::Accepted;
}

TfrmStart::TfrmStart(TDM &dm, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , DM(dm)
{
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(QStringLiteral("КАДО 2014 - Завантаження"));
    // The design size at 96 dpi; larger text makes the window taller, never cuts a line.
    setMinimumSize(kDesignSize);
    resize(kDesignSize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 21, 18, 12);
    layout->setSpacing(2);

    Image1 = new QLabel(this);
    Image1->setMinimumSize(305, 80);
    Image1->setAlignment(Qt::AlignCenter);
    // Scaled from the picture's own pixels to the screen's, not to 305 x 80 and then enlarged
    // by a dense screen: sharp at 150 %, nearly so at 200 %.
    const qreal ratio = devicePixelRatioF();
    QPixmap emblem =
        QPixmap(QStringLiteral(":/icons/emblem.png"))
            .scaled(QSize(305, 80) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    emblem.setDevicePixelRatio(ratio);
    Image1->setPixmap(emblem);

    lbInfo = new QLabel(this);
    lbInfo->setWordWrap(true);
    lbInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    prbStatus = new QProgressBar(this);
    prbStatus->setFixedHeight(18);
    prbStatus->setTextVisible(false);
    prbStatus->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid rgb(160, 180, 210); background: transparent; }"
        "QProgressBar::chunk { margin: 1px; width: 12px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 rgb(140, 200, 255), stop:1 rgb(30, 110, 200)); }"));
    layout->addWidget(Image1);
    layout->addWidget(lbInfo);
    layout->addWidget(prbStatus);

    guardedConnect(&timer, &QTimer::timeout, this, &TfrmStart::timerTimer);
    FormCreate();
}

void TfrmStart::FormCreate()
{
    timer.setInterval(TickInterval);
    prbStatus->setRange(0, PhaseCount);
    prbStatus->setValue(0);
    setAlpha(130);
    QCoreApplication::processEvents();
    timer.start();
    showStatus(QStringLiteral("Перевірка пам'яті"));
}

void TfrmStart::timerTimer()
{
    // A phase may take long; stopping the timer keeps the next phase from starting inside it.
    timer.stop();
    prbStatus->setValue(prbStatus->value() + 1);
    setAlpha(qMin(255, m_alpha + 125 / (PhaseCount - 1)));
    try {
        runPhase(prbStatus->value());
    } catch (const std::exception &error) {
        // The tables are built into the program, so this means a damaged build: say so and
        // let the program end instead of leaving the screen waiting for ever.
        ErrorDlg(QStringLiteral("Не вдалося завантажити довідники програми.\n%1")
                     .arg(QString::fromUtf8(error.what())));
        reject();
        return;
    }
    timer.start();
}

void TfrmStart::showStatus(const QString &text)
{
    lbInfo->setText(text);
    // A window's layout does not grow it for wrapped text by itself: the label asks for the
    // lines it needs at its width, at least two, so the window does not jump as they come.
    const int twoLines = 2 * lbInfo->fontMetrics().lineSpacing();
    lbInfo->setMinimumHeight(qMax(twoLines, lbInfo->heightForWidth(Image1->minimumWidth())));
    setMinimumSize(kDesignSize.expandedTo(layout()->minimumSize()));
    resize(size().expandedTo(minimumSize()));
}

void TfrmStart::runPhase(int position)
{
    const auto showLabel = [this](const char *text) {
        showStatus(QString::fromUtf8(text));
        QCoreApplication::processEvents();
    };
    switch (position) {
    case 1:
        showLabel("Завантаження довідника навчальних закладів");
        DM.mdSchools.open();
        break;
    case 2:
        showLabel("Завантаження довідника територіального устрою України");
        DM.mdKOATUU.open();
        break;
    case 3:
        showLabel("Завантаження інших довідників");
        DM.openRecordAndSmallTables();
        break;
    case 4:
        showLabel("Запуск");
        SwitchToUkrainianLayout();
        ToolkitTexts::TranslateToolkitStrings(*QCoreApplication::instance());
        break;
    case 5:
        accept();
        break;
    default:
        break;
    }
}

void TfrmStart::setAlpha(int alpha)
{
    m_alpha = alpha;
    setWindowOpacity(alpha / 255.0);
}

void TfrmStart::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(244, 248, 253));
}
