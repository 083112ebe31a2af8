/*
 * A stacked widget whose size hints and height-for-width come from its current page, falling back
 * to QStackedWidget's own when it has none. Its accessible interface is a filler with the current
 * page as its only child. The accessibility factory is installed once, by the first stack built,
 * and answers only for objects of this class.
 */
#include "platform/widgets/CurrentPageStack.h"

#include <QAccessibleWidget>

namespace {

class CurrentPageAccessible final : public QAccessibleWidget {
public:
    explicit CurrentPageAccessible(QStackedWidget *stack)
        : QAccessibleWidget(stack, QAccessible::Client)
    {}

    // An empty stack has no current page and so no children.
    int childCount() const override { return page() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && page() ? QAccessible::queryAccessibleInterface(page()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && page() && child->object() == page() ? 0 : -1;
    }

private:
    // Nothing once the stack is being destroyed and is a stack no longer.
    QWidget *page() const
    {
        const auto *stack = qobject_cast<const QStackedWidget *>(widget());
        return stack ? stack->currentWidget() : nullptr;
    }
};

QAccessibleInterface *currentPageAccessible(const QString &, QObject *object)
{
    auto *stack = qobject_cast<CurrentPageStack *>(object);
    return stack ? new CurrentPageAccessible(stack) : nullptr;
}

} // namespace

CurrentPageStack::CurrentPageStack(QWidget *parent)
    : QStackedWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(currentPageAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    // The hints change with the current page, so the layout is asked to recompute after each
    // switch; without this it would keep sizing the stack for the previous page.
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
