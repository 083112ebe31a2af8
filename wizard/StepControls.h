#pragma once

#include <QFont>
#include <QList>

class MemTable;
class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The serif face of the step pages, at the size the design gave in pixels, growing with the
// desktop's text.
QFont serifFont(int pixelSize, bool bold);

// A radio button of a step page in the given face; the page's layout places it.
QRadioButton *makeRadio(const QString &caption, const char *objectName, const QFont &font,
                        QWidget *parent);

// A page's column from edge to edge, where a step's text starts at the page's left edge as every
// step's text does; what follows it is indented on its own.
QVBoxLayout *edgeToEdgeColumn(QWidget *page);

// A row holding a widget `indent` pixels in from its left edge, as wide as the widget needs (a
// press beside a button's caption reaches the page, which drags the window) or, for a panel, to
// the row's right edge.
enum class RowWidth { Own, Whole };
QHBoxLayout *indentedRow(QWidget *widget, int indent, RowWidth width = RowWidth::Own);
// The same row laid out in a column.
void addIndented(QBoxLayout *column, QWidget *widget, int indent, RowWidth width = RowWidth::Own);

// Gathers a question and its answers into one group named by the question: a screen reader
// entering the answers reads the question first ("Так" alone tells nothing). The group lays out
// the question and, `answerIndent` further in, the answers below it (a notice that belongs to
// an answer goes among them); it draws nothing. The caller places the group on its page.
QWidget *questionGroup(QLabel *question, const QList<QWidget *> &answers, int answerIndent);

// A wrapped caption that names the editor it describes (its buddy), for the keyboard and for
// assistive technology.
QLabel *makeFieldLabel(const QString &text, QWidget *buddy, QWidget *parent);

// A refused text: only its own field is emptied, in the editor and in the record, the message
// is shown, and the keyboard returns to the editor; the rest of the record stays as it was.
void refuseText(QLineEdit *editor, MemTable &record, const QString &field, const QString &message);
