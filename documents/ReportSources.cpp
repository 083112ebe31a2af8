/*
 * Resolves template references against the registered tables and the variables. value reads a
 * table's current row, text formats that value for print, and rowTexts reads one column across all
 * rows. expand rewrites a text, calling text or variable for each bracketed reference.
 */
#include "documents/ReportSources.h"

#include "platform/MemTable.h"

#include <QDate>
#include <QRegularExpression>

QVariant ReportSources::value(const QString &source, const QString &field) const
{
    const MemTable *table = m_tables.value(source);
    // A missing source, an inactive or empty table, or an unknown field gives null, which text
    // prints as nothing.
    if (!table || !table->isActive() || table->isEmpty() || table->fieldIndex(field) < 0)
        return {};
    return table->value(field);
}

QString ReportSources::text(const QString &source, const QString &field) const
{
    const QVariant v = value(source, field);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString();
}

QStringList ReportSources::rowTexts(const QString &source, const QString &field) const
{
    const MemTable *table = m_tables.value(source);
    const int column = table && table->isActive() ? table->fieldIndex(field) : -1;
    QStringList texts;
    if (column < 0)
        return texts;
    // Reads each row by index, not the current row that value uses.
    for (int row = 0; row < table->recordCount(); ++row)
        texts.append(table->valueAt(row, column).toString());
    return texts;
}

QString ReportSources::variable(const QString &name) const
{
    return m_variables ? m_variables->text(name) : QString();
}

QString ReportSources::expand(const QString &text, QString (*escape)(const QString &)) const
{
    static const QRegularExpression reference(QStringLiteral(R"(\[(\w+)(?:\.(\w+))?\])"));
    // A text without '[' holds no reference and is returned as it is.
    if (!text.contains(QLatin1Char('[')))
        return text;
    QString out;
    qsizetype done = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Only inserted values are escaped. Text between references, and brackets the expression
        // does not match such as "[a b]", are copied unchanged.
        out += QStringView(text).mid(done, match.capturedStart() - done);
        const QString value = match.hasCaptured(2)
                                  ? this->text(match.captured(1), match.captured(2))
                                  : variable(match.captured(1));
        out += escape ? escape(value) : value;
        done = match.capturedEnd();
    }
    out += QStringView(text).mid(done);
    return out;
}
