#pragma once

#include <QMap>
#include <QString>

// The variables of one document template. Each holds an expression as the template engine
// reads it: a text constant is written in single quotes.
class ReportVariables {
public:
    void set(const QString &name, const QString &expression) { m_values[name] = expression; }
    QString expression(const QString &name) const { return m_values.value(name); }
    // The text a quoted constant stands for; other expressions as they are.
    QString text(const QString &name) const;
    bool contains(const QString &name) const { return m_values.contains(name); }

private:
    QMap<QString, QString> m_values;
};

inline QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

inline QString ReportVariables::text(const QString &name) const
{
    const QString value = expression(name);
    if (value.size() >= 2 && value.startsWith(QLatin1Char('\''))
        && value.endsWith(QLatin1Char('\'')))
        return value.mid(1, value.size() - 2);
    return value;
}
