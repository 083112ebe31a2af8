#pragma once

// What a person with larger text would see cut or covered in a window: labels, buttons and
// unscrollable text views whose text does not fit their rectangle, and visible controls lying
// over one another.

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace LayoutProbe {

inline QString nameFor(const QWidget *widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return QLatin1String("label \"%1\"").arg(label->text().left(30));
    return QString::fromLatin1(widget->metaObject()->className());
}

inline bool textFits(const QLabel *label)
{
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return true;
    const QRect room = label->contentsRect();
    if (label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height()
               || label->sizeHint().height() <= room.height();
    const QSize needed = label->sizeHint() - QSize(2 * label->margin(), 2 * label->margin());
    return needed.width() <= room.width() + 1 && needed.height() <= room.height() + 1;
}

inline bool textFits(const QAbstractButton *button)
{
    return button->text().isEmpty() || button->sizeHint().width() <= button->width() + 1;
}

// A text view that cannot scroll must hold its whole text.
inline bool textFits(const QTextEdit *view)
{
    return view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
           || view->document()->size().height() <= view->viewport()->height() + 1;
}

// Every visible label and button under root whose text is cut, and every pair of visible
// siblings that overlap (a frame holding others is their parent, not their sibling).
inline QStringList problems(QWidget *root)
{
    QStringList found;
    const QList<QWidget *> all = root->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        if (!widget->isVisibleTo(root))
            continue;
        const auto *label = qobject_cast<const QLabel *>(widget);
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        const auto *text = qobject_cast<const QTextEdit *>(widget);
        if ((label && !textFits(label)) || (button && !textFits(button))
            || (text && !textFits(text)))
            found << QStringLiteral("cut: %1").arg(nameFor(widget));
        // A window's fixed size can leave a control less room than its layout asked for.
        if (!widget->isWindow() && !widget->parentWidget()->rect().contains(widget->geometry()))
            found << QStringLiteral("outside: %1").arg(nameFor(widget));
        const QList<QWidget *> siblings =
            widget->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *other : siblings) {
            if (other <= widget || !other->isVisibleTo(root) || other->isWindow())
                continue;
            if (widget->geometry().intersects(other->geometry()))
                found << QStringLiteral("over: %1 / %2").arg(nameFor(widget), nameFor(other));
        }
    }
    return found;
}

} // namespace LayoutProbe
