#include "platform/widgets/CurrentPageStack.h"

CurrentPageStack::CurrentPageStack(QWidget *parent)
    : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, &QWidget::updateGeometry);
}

QSize CurrentPageStack::sizeHint() const
{
    const QWidget *page = currentWidget();
    return page ? page->sizeHint() : QStackedWidget::sizeHint();
}

QSize CurrentPageStack::minimumSizeHint() const
{
    const QWidget *page = currentWidget();
    return page ? page->minimumSizeHint() : QStackedWidget::minimumSizeHint();
}

bool CurrentPageStack::hasHeightForWidth() const
{
    const QWidget *page = currentWidget();
    return page ? page->hasHeightForWidth() : QStackedWidget::hasHeightForWidth();
}

int CurrentPageStack::heightForWidth(int width) const
{
    const QWidget *page = currentWidget();
    return page ? page->heightForWidth(width) : QStackedWidget::heightForWidth(width);
}
