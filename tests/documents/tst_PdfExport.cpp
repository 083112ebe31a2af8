/*
 * Checks the PDF that the card renderer produces and the protection applied to it afterwards.
 * pagePdf renders one report from a prepared module, and protectPdf encrypts those bytes under an
 * owner password. openPdf then loads the result into qpdf, so the tests can read the page box, the
 * encryption flags and the viewer preferences. pdfOwnerPassword is checked against a settings file
 * written into a temporary home, and it falls back to the default password for any value that is
 * not one usable text. Each test prepares its own module.
 */
#include "tests/support/CardFixture.h"
#include "tests/support/DocumentProbe.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace {

// qpdf reads a memory file in place, so the bytes live as long as the document.
struct OpenedPdf {
    // Declared before document, so it is destroyed after it and the buffer qpdf reads outlives the
    // QPDF object even during teardown.
    QByteArray bytes;
    QPDF document;
};

// The bytes are copied into a heap holder before qpdf sees them, and the QPDF is never moved, so
// the buffer's address stays fixed for the document's life. A null password opens with user access
// only. The shown tests expect a wrong password to throw from processMemoryFile.
std::unique_ptr<OpenedPdf> openPdf(const QByteArray &pdf, const char *password = nullptr)
{
    auto opened = std::make_unique<OpenedPdf>();
    opened->bytes = pdf;
    opened->document.setSuppressWarnings(true);
    opened->document.processMemoryFile("test", opened->bytes.constData(),
                                       size_t(opened->bytes.size()), password);
    return opened;
}

} // namespace

class tst_PdfExport : public QObject {
    Q_OBJECT

private slots:
    void fontsAreEmbeddedAndStreamsCompressed()
    {
        const auto dm = preparedModule();
        const QByteArray pdf = pagePdf(*dm, reports().rptRegCard);
        QVERIFY(pdf.startsWith("%PDF-"));
        // /FontFile2 marks an embedded TrueType font program, and /FlateDecode shows the streams
        // are compressed; the 200 KiB cap catches a render that stores its content uncompressed.
        QVERIFY(pdf.contains("/FontFile2"));
        QVERIFY(pdf.contains("/FlateDecode"));
        QCOMPARE_LT(pdf.size(), 200 * 1024);
    }

    void pageIsA4()
    {
        const auto dm = preparedModule();
        const auto opened = openPdf(pagePdf(*dm, reports().rptOther));
        QPDFObjectHandle page = opened->document.getAllPages().front();
        QPDFObjectHandle box = page.getKey("/MediaBox");
        // 210 x 297 mm in points.
        QVERIFY(qAbs(box.getArrayItem(2).getNumericValue() - 595.3) < 1);
        QVERIFY(qAbs(box.getArrayItem(3).getNumericValue() - 841.9) < 1);
    }

    void exportedDocumentMayOnlyBePrinted()
    {
        const auto dm = preparedModule();
        const QByteArray pdf =
            protectPdf(pagePdf(*dm, reports().rptRegCard), QStringLiteral("kado"));
        const auto opened = openPdf(pdf);
        QPDF *document = &opened->document;
        int revision = 0;
        int permissions = 0;
        // isEncrypted fills revision and permissions as out-parameters; revision 3 is the standard
        // security handler's revision for 128-bit keys.
        QVERIFY(document->isEncrypted(revision, permissions));
        QCOMPARE(revision, 3);
        // Opened without a password, the file grants only the user's rights, which must allow
        // printing and nothing that edits or extracts.
        QVERIFY(!document->ownerPasswordMatched());
        QVERIFY(document->allowPrintHighRes());
        QVERIFY(!document->allowModifyAll());
        QVERIFY(!document->allowExtractAll());
        QVERIFY(!document->allowModifyAnnotation());
        QVERIFY(openPdf(pdf, "kado")->document.ownerPasswordMatched());
    }

    // The setting as a person may write it in ~/.config/kado/kado.conf.
    void ownerPasswordSetting_data()
    {
        // An empty value writes only the section header and a blank line, so the key is absent.
        QTest::addColumn<QByteArray>("line"); // under [Pdf]; empty: no such line
        QTest::addColumn<QString>("password");
        QTest::newRow("absent") << QByteArray() << "kado";
        QTest::newRow("a password") << QByteArray("OwnerPassword=s3cret") << "s3cret";
        QTest::newRow("Cyrillic letters") << QByteArray("OwnerPassword=секрет") << "секрет";
        // QSettings reads an unquoted comma as a QStringList, which is not one text, so the
        // default is kept.
        QTest::newRow("a comma makes a list") << QByteArray("OwnerPassword=ab, cd") << "kado";
        QTest::newRow("empty") << QByteArray("OwnerPassword=") << "kado";
        // The quotes keep the spaces, but a password of blanks only is refused.
        QTest::newRow("blank") << QByteArray("OwnerPassword=\"   \"") << "kado";
        // QSettings turns @ByteArray(...) into a QByteArray value rather than a string.
        QTest::newRow("not a text") << QByteArray("OwnerPassword=@ByteArray(xyz)") << "kado";
    }

    void ownerPasswordSetting()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, password);
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath("kado"));
        QFile conf(home.filePath("kado/kado.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // For the list row the file holds "[Pdf]\nOwnerPassword=ab, cd\n".
        conf.write("[Pdf]\n" + line + "\n");
        conf.close();
        // Points user-scope native settings at the temporary home, so the kado/kado.conf written
        // above is the file pdfOwnerPassword reads.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
        QCOMPARE(pdfOwnerPassword(), password);
    }

    void ownerPasswordKeepsItsLetters()
    {
        const auto dm = preparedModule();
        const QString password = QStringLiteral("пароль");
        const QByteArray pdf = protectPdf(pagePdf(*dm, reports().rptOther), password);
        // qpdf takes the password as UTF-8 bytes, so the Cyrillic letters must reach the
        // encryption in the same encoding.
        QVERIFY(openPdf(pdf, password.toUtf8().constData())->document.ownerPasswordMatched());
        // The letters turned into question marks are no password of the file.
        QVERIFY_THROWS_EXCEPTION(std::exception, openPdf(pdf, "??????"));
    }

    void viewerOpensWithoutItsControls()
    {
        const auto dm = preparedModule();
        const auto opened =
            openPdf(protectPdf(pagePdf(*dm, reports().rptOther), QStringLiteral("kado")));
        QPDFObjectHandle preferences = opened->document.getRoot().getKey("/ViewerPreferences");
        // Each hiding flag must be present and true; the key name is the failure message.
        for (const char *hidden : {"/HideToolbar", "/HideMenubar", "/HideWindowUI"})
            QVERIFY2(preferences.getKey(hidden).getBoolValue(), hidden);
        for (const char *not_ : {"/FitWindow", "/CenterWindow"})
            QVERIFY2(!preferences.getKey(not_).getBoolValue(), not_);
        // /None asks the viewer to print at the page's own size instead of fitting it to the
        // paper.
        QCOMPARE(preferences.getKey("/PrintScaling").getName(), std::string("/None"));
    }

    void protectingSomethingElseFails()
    {
        // Bytes that qpdf cannot parse as a PDF make protectPdf throw rather than return
        // something.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 protectPdf(QByteArray("not a document"), QStringLiteral("kado")));
    }
};

// QTEST_MAIN builds the application object and runs every private slot, feeding each _data table's
// rows to the slot of the same name.
QTEST_MAIN(tst_PdfExport)
#include "tst_PdfExport.moc"
