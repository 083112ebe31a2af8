#include "pickers/PickerForm.h"

#include "platform/ActionGuard.h"
#include "platform/TextScale.h"
#include "platform/widgets/ScreenFit.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

PickerForm::Seams &PickerForm::seams()
{
    static Seams instance;
    return instance;
}

PickerForm::PickerForm(TDM &dm, QWidget *owner, const QSize &clientSize, const QString &caption)
    : QDialog(owner ? owner->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , DM(dm)
{
    setWindowTitle(caption);
    // The lists' rows are as tall and the names as long as the desktop's text makes them: the
    // form grows with it from the design's size, as far as the screen holds it (the lists
    // scroll).
    setFixedSize(ScreenFit::bounded(this, TextScale::grown(clientSize)));
    setModal(true);

    auto *form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    auto *upper = new QWidget(this);
    m_upper = new QVBoxLayout(upper);
    m_upper->setContentsMargins(8, 8, 8, 8);
    form->addWidget(upper, 1);

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("pnlBottom"));
    bottom->setFixedHeight(67);
    bottom->setStyleSheet(
        QStringLiteral("#pnlBottom { border-top: 1px solid rgb(171, 197, 216); }"));
    auto *buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(12, 10, 12, 13);
    buttons->addStretch();
    btnOk = new QPushButton(QStringLiteral("Обрати"), bottom);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(QStringLiteral("Відмовитися"), bottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton *button : {btnOk, btnCancel}) {
        button->setMinimumSize(110, 44);
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    form->addWidget(bottom);

    guardedConnect(btnOk, &QPushButton::clicked, this, &PickerForm::btnOkClick);
    guardedConnect(btnCancel, &QPushButton::clicked, this, &PickerForm::btnCancelClick);
}

bool PickerForm::runChosen()
{
    const int result = seams().runModal ? seams().runModal(*this) : exec();
    return result == QDialog::Accepted;
}

void PickerForm::runPreparationSeam()
{
    if (seams().duringPreparation)
        seams().duringPreparation(*this);
}

void PickerForm::chooseFrom(QAbstractItemView *list, QWidget *startAt)
{
    m_choices = list;
    m_startAt = startAt;
    // A row the program puts the list on (as it fills it for a unit, or refilters it) is
    // nobody's aim; one the keyboard or the mouse moves to is.
    guardedConnect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                   [this] { m_aimed = m_choices->window()->focusWidget() == m_choices; });
    list->installEventFilter(this);
}

bool PickerForm::eventFilter(QObject *watched, QEvent *event)
{
    // Reaching the list by Tab or by the mouse aims at its row (it is read as the keyboard
    // arrives); the keyboard the form starts with, and its coming back with the window, do not.
    if (watched == m_choices && event->type() == QEvent::FocusIn && !m_startingUp
        && static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason)
        m_aimed = m_choices->currentIndex().isValid();
    return QDialog::eventFilter(watched, event);
}

void PickerForm::takeCurrentAsAimed()
{
    m_aimed = m_choices && m_choices->currentIndex().isValid();
}

bool PickerForm::aimed() const
{
    return !m_choices || (m_aimed && m_choices->currentIndex().isValid());
}

void PickerForm::btnOkClick()
{
    CanCloseForm = true;
    accept();
}

void PickerForm::btnCancelClick()
{
    CanCloseForm = true;
    QDialog::reject();
}

void PickerForm::reject()
{
    // Esc and the window manager's close both end here: only the buttons may close the form.
    if (CanCloseForm)
        QDialog::reject();
}

void PickerForm::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!aimed()) {
            m_choices->setFocus(Qt::OtherFocusReason);
            m_aimed = m_choices->currentIndex().isValid();
        } else if (btnOk->isEnabled()) {
            btnOk->click();
        }
        event->accept();
        return;
    case Qt::Key_Escape:
        if (btnCancel->isEnabled())
            btnCancel->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void PickerForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setFixedSize(ScreenFit::bounded(this, size().expandedTo(minimumSizeHint())));
    if (m_startAt) {
        m_startingUp = true;
        m_startAt->setFocus(Qt::OtherFocusReason);
        m_startingUp = false;
    }
    const QWidget *owner = parentWidget();
    ScreenFit::placeAround(this,
                           owner ? owner->geometry().center() : ScreenFit::freeArea(this).center());
}
