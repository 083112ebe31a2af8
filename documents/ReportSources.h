#pragma once

#include "data/ReportVariables.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class MemTable;

// What a template reads while it renders: named data sources (the current row of a table)
// and the template's variables.
class ReportSources {
public:
    void addSource(const QString &name, const MemTable *table) { m_tables.insert(name, table); }
    void setVariables(const ReportVariables *variables) { m_variables = variables; }

    // The current row's value; null for an unknown source or field or an empty table.
    QVariant value(const QString &source, const QString &field) const;
    // A value as the page prints it: dates as dd.mm.yyyy, null as nothing.
    QString text(const QString &source, const QString &field) const;
    QString variable(const QString &name) const;
    // The field's value in every row of the source, in the source's order, as text.
    QStringList rowTexts(const QString &source, const QString &field) const;

    // Replaces every [source.Field] and [Variable] in a text by its printed form;
    // escape turns each value into the form the text needs (rich text escapes markup).
    QString expand(const QString &text, QString (*escape)(const QString &) = nullptr) const;

private:
    QHash<QString, const MemTable *> m_tables;
    const ReportVariables *m_variables = nullptr;
};
