/*
 * Drives the program's PDF save dialog with keys through SaveDialog::askPdfPath and checks the
 * name and folder it offers, the path it returns, the names it refuses and where it writes
 * settings. answerDialog queues a zero-delay timer before the call blocks in the modal dialog. The
 * timer fires inside that dialog's event loop, where the test's keys reach the dialog.
 * initTestCase points XDG_CONFIG_HOME at a temporary folder that the last test expects to find
 * empty.
 */
#include "preview/SaveDialog.h"
#include "tests/support/TypeText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs what a person does at the dialog once it is up, then hands back what the dialog
// returned.
QString answerDialog(const QString &suggested, const std::function<void(QFileDialog &)> &person,
                     QStringList *refusals = nullptr)
{
    // Queued before askPdfPath blocks, so it runs only once the dialog's own event loop is turning
    // and the dialog is the active modal widget.
    QTimer::singleShot(0, [person] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // With no file dialog up, nothing is pressed.
        if (!dialog)
            return;
        person(*dialog);
    });
    return SaveDialog::askPdfPath(
        suggested,
        [refusals](const QString &text) {
            // Each refusal message is collected only when the test passed a list to hold it.
            if (refusals)
                *refusals << text;
        },
        nullptr);
}

QLineEdit *nameField(QFileDialog &dialog)
{
    // Finds the name editor of the toolkit's own dialog by its object name; a native dialog has no
    // such child, and the callers would dereference null.
    return dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

void typeName(QFileDialog &dialog, const QString &name)
{
    QLineEdit *field = nameField(dialog);
    field->setFocus();
    // Ctrl+A selects the suggested name, so the typed name replaces it instead of being added to
    // it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    typeText(field, name);
}

} // namespace

// The toolkit's own save dialog, as the program sets it up, driven by keys: what it offers,
// what it returns, what it refuses, and that it leaves nothing of itself in the user's
// settings.
class tst_SaveDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without the folder its path would be empty, and the setting below would send the
        // toolkit's settings somewhere unknown.
        QVERIFY(m_config.isValid());
        // Set before any dialog opens, so every test's dialog reads and writes the toolkit's
        // settings under m_config, which lives as long as the test object.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

    void offersTheSuggestedNameInItsFolderForPdfFiles()
    {
        QTemporaryDir folder;
        const QString suggested = folder.filePath(QStringLiteral("Картка.pdf"));
        QString name, shownFolder;
        QStringList filters;
        const QString chosen = answerDialog(suggested, [&](QFileDialog &dialog) {
            name = nameField(dialog)->text();
            shownFolder = dialog.directory().absolutePath();
            filters = dialog.nameFilters();
            // Return accepts the name unchanged, so the returned path must equal the suggested
            // one.
            QTest::keyClick(nameField(dialog), Qt::Key_Return);
        });
        QCOMPARE(name, QStringLiteral("Картка.pdf"));
        QCOMPARE(shownFolder, QDir(folder.path()).absolutePath());
        // Exactly one filter, with its label in Ukrainian.
        QCOMPARE(filters, QStringList{"Файли PDF (*.pdf)"});
        QCOMPARE(chosen, suggested);
    }

    void typedNameGetsThePdfSuffix()
    {
        QTemporaryDir folder;
        const QString chosen =
            answerDialog(folder.filePath(QStringLiteral("Картка.pdf")), [](QFileDialog &dialog) {
                // Typed without a suffix; the returned path must carry ".pdf".
                typeName(dialog, QStringLiteral("Моя картка"));
                QTest::keyClick(nameField(dialog), Qt::Key_Return);
            });
        QCOMPARE(chosen, folder.filePath(QStringLiteral("Моя картка.pdf")));
    }

    void existingFileIsChosenWithoutAQuestion()
    {
        QTemporaryDir folder;
        const QString existing = folder.filePath(QStringLiteral("Опис.pdf"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QStringList otherWindows;
        const QString chosen = answerDialog(existing, [&](QFileDialog &dialog) {
            QTest::keyClick(nameField(dialog), Qt::Key_Return);
            // An overwrite question would be a modal window of its own, up by now.
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != &dialog) {
                otherWindows << modal->metaObject()->className();
                modal->close();
            }
        });
        QCOMPARE(otherWindows, QStringList());
        QCOMPARE(chosen, existing);
    }

    void nameLongerThanTheFileSystemTakesIsRefusedInUkrainian_data()
    {
        QTest::addColumn<QString>("name");
        // 300 one-byte letters, past the 255-byte limit the refusal names.
        QTest::newRow("300 Latin letters") << QString(300, QLatin1Char('a'));
        // Fewer than 255 characters, but 2 bytes each: the toolkit would let it through.
        QTest::newRow("200 Cyrillic letters") << QString(200, QChar(0x0416));
    }

    void nameLongerThanTheFileSystemTakesIsRefusedInUkrainian()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        QStringList refusals;
        bool stayedOpen = false;
        const QString chosen = answerDialog(
            folder.filePath(QStringLiteral("Картка.pdf")),
            [&](QFileDialog &dialog) {
                typeName(dialog, name);
                QTest::keyClick(nameField(dialog), Qt::Key_Return);
                // Read after Return and before Escape: a refused name must leave the dialog up.
                stayedOpen = dialog.isVisible();
                // Escape cancels, so askPdfPath returns an empty path.
                QTest::keyClick(nameField(dialog), Qt::Key_Escape);
            },
            &refusals);
        QVERIFY(stayedOpen);
        QVERIFY(chosen.isEmpty());
        // One Return, one refusal message.
        QCOMPARE(refusals.size(), 1);
        QVERIFY2(refusals.first().startsWith("Назва файлу задовга: у цій теці вона може мати не "
                                             "більше 255 байтів"),
                 qPrintable(refusals.first()));
    }

    void leavesNothingInTheUsersSettings()
    {
        QTemporaryDir folder;
        answerDialog(folder.filePath(QStringLiteral("Картка.pdf")), [](QFileDialog &dialog) {
            QTest::keyClick(nameField(dialog), Qt::Key_Return);
        });
        // The dialog ran against the temporary settings folder, so any file the toolkit saved
        // there would show up in this list.
        QCOMPARE(QDir(m_config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

private:
    // The settings folder shared by every test in this object, created when the object is built.
    QTemporaryDir m_config;
};

QTEST_MAIN(tst_SaveDialog)
#include "tst_SaveDialog.moc"
