#pragma once

#include <QAccessible>

class QWidget;

// Gives a plain widget the role of what it shows to assistive technology: a dialog that is an
// alert, a frame that is a picture. Qt only knows a widget's role from its class, and ours are
// drawn by the program on plain widgets.
namespace AccessibleRole {

void set(QWidget *widget, QAccessible::Role role);

} // namespace AccessibleRole
