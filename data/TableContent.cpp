#include "data/TableContent.h"

#include "platform/TsvTable.h"

#include <QFile>

namespace {

QByteArray readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TableError(QStringLiteral("missing embedded content %1").arg(path).toStdString());
    return file.readAll();
}

} // namespace

namespace TableContent {

QByteArray readText(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    return readResource(QStringLiteral(":/texts/") + fileName);
}

void attach(MemTable &table, const QString &stem)
{
    const QString path = QStringLiteral(":/tables/%1.tsv").arg(stem);
    table.setContentLoader([path](const MemTable &t) {
        return TsvTable::parse(readResource(path), t.fields(), &readText);
    });
}

} // namespace TableContent
