/*
 * Stacks every added tenant over the place's whole rectangle and gives the place a fixed size: the
 * largest tenant hint, or m_least. A tenant's layout request makes the place ask its own layout
 * again, and each resize is passed on to all tenants.
 */
#include "platform/widgets/SharedPlace.h"

#include <QEvent>

SharedPlace::SharedPlace(QSize least, QWidget *parent)
    : QWidget(parent)
    , m_least(least)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SharedPlace::add(QWidget *tenant)
{
    tenant->setParent(this);
    // Set at once, so a tenant added after the place was laid out already covers it.
    tenant->setGeometry(rect());
    m_tenants.append(tenant);
    updateGeometry();
}

QSize SharedPlace::sizeHint() const
{
    QSize needed = m_least;
    for (const QWidget *tenant : m_tenants)
        needed = needed.expandedTo(tenant->sizeHint());
    return needed;
}

QSize SharedPlace::minimumSizeHint() const
{
    return sizeHint();
}

bool SharedPlace::event(QEvent *event)
{
    // A tenant's new size hint (a changed caption) reaches the place's own layout.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

void SharedPlace::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QWidget *tenant : m_tenants)
        tenant->setGeometry(rect());
}
