#pragma once

#include <QHash>
#include <QTranslator>
#include <QVector>

class QCoreApplication;

// The toolkit's built-in English texts in Ukrainian: Qt's own Ukrainian catalogue, with our
// table of replacements on top. The table is ordered; a text that appears twice takes the
// replacement of its last entry. An entry without context replaces the text in every context.
class ToolkitTranslator final : public QTranslator {
    Q_OBJECT

public:
    struct Entry {
        QString context;
        QString source;
        QString replacement;
    };

    explicit ToolkitTranslator(const QVector<Entry> &entries, QObject *parent = nullptr);

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return m_replacements.isEmpty(); }

private:
    QHash<QString, QString> m_replacements; // "context\x1fsource" -> replacement
};

namespace ToolkitTexts {

QVector<ToolkitTranslator::Entry> table();

// Installs Qt's Ukrainian catalogue and the replacement table on the application; both stay
// installed for the rest of the run.
void TranslateToolkitStrings(QCoreApplication &app);

} // namespace ToolkitTexts
