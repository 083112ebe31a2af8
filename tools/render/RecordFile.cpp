/*
 * Fills a data module from a JSON record. loadRecordFile reads and parses the file and passes its
 * top-level object to applyRecord. applyRecord handles each key in turn: "Subjects" goes to
 * chooseSubjects, "IsUaCitizen" sets the module's flag, any other key must name a field of
 * mdStudent, and any other name throws. After the keys it issues a registration number if the
 * record has none, then calls PrepareRegCard and GetOpys. Every failure goes through fail, so
 * callers see a std::runtime_error whose text gives the reason.
 */
#include "tools/render/RecordFile.h"

#include "data/TDM.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace {

// Turns a message into std::runtime_error, the one exception type every failure here raises.
[[noreturn]] void fail(const QString &what)
{
    throw std::runtime_error(what.toStdString());
}

void chooseSubjects(TDM &dm, const QJsonArray &subjects)
{
    // Each entry is one [SubjID, LangID] pair. For example, [[5, 2]] moves to subject 5, marks it
    // checked and gives it language 2. Pairs posted before a bad entry stay posted when the bad
    // entry throws.
    for (const QJsonValue &entry : subjects) {
        const QJsonArray pair = entry.toArray();
        if (pair.size() != 2)
            fail(QStringLiteral("every subject is [SubjID, LangID]"));
        if (!dm.mdSubjects.locate(Subjects::SubjID, pair[0].toInt()))
            fail(QStringLiteral("no subject %1").arg(pair[0].toInt()));
        // The current row is the one locate just found, so edit, setValue and post change that
        // subject only.
        dm.mdSubjects.edit();
        dm.mdSubjects.setValue(Subjects::Checked, 1);
        dm.mdSubjects.setValue(Subjects::LangID, pair[1].toInt());
        dm.mdSubjects.post();
    }
}

} // namespace

void loadRecordFile(TDM &dm, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path + QStringLiteral(": cannot be read"));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // An unreadable file has already thrown. Text that does not parse, or a document whose top
    // level is not an object, is rejected here.
    if (!document.isObject())
        fail(path + QStringLiteral(": ") + error.errorString());
    applyRecord(dm, document.object());
}

void applyRecord(TDM &dm, const QJsonObject &record)
{
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (it.key() == QLatin1String("Subjects"))
            chooseSubjects(dm, it.value().toArray());
        else if (it.key() == QLatin1String("IsUaCitizen"))
            dm.IsUaCitizen = it.value().toBool();
        else if (dm.mdStudent.fieldIndex(it.key()) >= 0)
            dm.mdStudent.setValue(it.key(), it.value().toVariant());
        else
            fail(QStringLiteral("unknown field ") + it.key());
    }
    // A record without a number gets one as the data-entry steps would issue it.
    if (!record.contains(Student::RegNum))
        dm.GetRegNum();
    // Runs only after every key has been applied, so the card is built from the complete record.
    dm.PrepareRegCard();
    dm.GetOpys();
}
