/*
 * Loads replacements for Qt's own texts from a tab-separated resource and installs them as a
 * translator asked before Qt's Ukrainian catalogue. Each entry is keyed by context and source
 * joined by a separator; a row with an empty context serves every context that has no row of its
 * own.
 */
#include "platform/ToolkitTexts.h"

#include "platform/TsvTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace {

QString key(const QString &context, const QString &source)
{
    // The separator keeps context "a" with source "bc" apart from context "ab" with source "c", as
    // long as neither part holds it.
    return context + QChar(0x1f) + source;
}

} // namespace

ToolkitTranslator::ToolkitTranslator(const QVector<Entry> &entries, QObject *parent)
    : QTranslator(parent)
{
    // A later row with the same context and source replaces an earlier one.
    for (const Entry &entry : entries)
        m_replacements.insert(key(entry.context, entry.source), entry.replacement);
}

QString ToolkitTranslator::translate(const char *context, const char *sourceText, const char *,
                                     int) const
{
    const QString source = QString::fromUtf8(sourceText);
    const auto specific = m_replacements.constFind(key(QString::fromUtf8(context), source));
    // A row for this context wins over a context-free one.
    if (specific != m_replacements.cend())
        return *specific;
    // An empty answer tells Qt this translator has no text, so the next installed one is asked.
    return m_replacements.value(key(QString(), source));
}

namespace ToolkitTexts {

QVector<ToolkitTranslator::Entry> table()
{
    QFile file(QStringLiteral(":/toolkit-texts.tsv"));
    // A missing resource gives no entries, so the translator answers nothing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QVector<FieldDef> fields{{QStringLiteral("Context"), FieldType::String, 0},
                                   {QStringLiteral("Source"), FieldType::String, 0},
                                   {QStringLiteral("Replacement"), FieldType::String, 0}};
    QVector<ToolkitTranslator::Entry> entries;
    // Columns are read by position: context, source, replacement.
    for (const MemTable::Row &row : TsvTable::parse(file.readAll(), fields))
        entries.append({row[0].toString(), row[1].toString(), row[2].toString()});
    return entries;
}

void TranslateToolkitStrings(QCoreApplication &app)
{
    auto *qtCatalogue = new QTranslator(&app);
    // A catalogue that fails to load is not installed but stays owned by app.
    if (qtCatalogue->load(QLocale(QLocale::Ukrainian), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtCatalogue);
    // Installed last, so it is asked first and its rows win over Qt's catalogue.
    QCoreApplication::installTranslator(new ToolkitTranslator(table(), &app));
}

} // namespace ToolkitTexts
