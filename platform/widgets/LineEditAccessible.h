#pragma once

// A line edit as a screen reader reads it: Qt's own interface answers every offset with an
// empty run of text attributes, and Orca, cutting the line it reads by those runs, drops the
// last character ("Хрещати selected." for "Хрещатик"). A line edit of ours offers the same text,
// caret, selection and editing as Qt's, with one run over the whole text.
class QLineEdit;

namespace LineEditAccessible {

// Serves the line edit from now on; an interface Qt made for it already is dropped.
void attach(QLineEdit *edit);

} // namespace LineEditAccessible
