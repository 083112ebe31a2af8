#include "tests/support/CardFixture.h"
#include "tests/support/DocumentProbe.h"

#include <QTest>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace {

std::unique_ptr<QPDF> openPdf(const QByteArray &pdf, const char *password = nullptr)
{
    auto document = std::make_unique<QPDF>();
    document->setSuppressWarnings(true);
    document->processMemoryFile("test", pdf.constData(), size_t(pdf.size()), password);
    return document;
}

} // namespace

class tst_PdfExport : public QObject {
    Q_OBJECT

private slots:
    void fontsAreEmbeddedAndStreamsCompressed()
    {
        const auto dm = preparedModule();
        const QByteArray pdf = pagePdf(*dm, dm->rptRegCard);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.contains("/FontFile2"));
        QVERIFY(pdf.contains("/FlateDecode"));
        QCOMPARE_LT(pdf.size(), 200 * 1024);
    }

    void pageIsA4()
    {
        const auto dm = preparedModule();
        const auto document = openPdf(pagePdf(*dm, dm->rptOther));
        QPDFObjectHandle page = document->getAllPages().front();
        QPDFObjectHandle box = page.getKey("/MediaBox");
        // 210 x 297 mm in points.
        QVERIFY(qAbs(box.getArrayItem(2).getNumericValue() - 595.3) < 1);
        QVERIFY(qAbs(box.getArrayItem(3).getNumericValue() - 841.9) < 1);
    }

    void exportedDocumentMayOnlyBePrinted()
    {
        const auto dm = preparedModule();
        const QByteArray pdf = protectPdf(pagePdf(*dm, dm->rptRegCard), QStringLiteral("kado"));
        const auto document = openPdf(pdf);
        int revision = 0;
        int permissions = 0;
        QVERIFY(document->isEncrypted(revision, permissions));
        QCOMPARE(revision, 3);
        QVERIFY(!document->ownerPasswordMatched());
        QVERIFY(document->allowPrintHighRes());
        QVERIFY(!document->allowModifyAll());
        QVERIFY(!document->allowExtractAll());
        QVERIFY(!document->allowModifyAnnotation());
        QVERIFY(openPdf(pdf, "kado")->ownerPasswordMatched());
    }

    void viewerOpensWithoutItsControls()
    {
        const auto dm = preparedModule();
        const auto document =
            openPdf(protectPdf(pagePdf(*dm, dm->rptOther), QStringLiteral("kado")));
        QPDFObjectHandle preferences = document->getRoot().getKey("/ViewerPreferences");
        for (const char *hidden : {"/HideToolbar", "/HideMenubar", "/HideWindowUI"})
            QVERIFY2(preferences.getKey(hidden).getBoolValue(), hidden);
        for (const char *not_ : {"/FitWindow", "/CenterWindow"})
            QVERIFY2(!preferences.getKey(not_).getBoolValue(), not_);
        QCOMPARE(preferences.getKey("/PrintScaling").getName(), std::string("/None"));
    }

    void protectingSomethingElseFails()
    {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 protectPdf(QByteArray("not a document"), QStringLiteral("kado")));
    }
};

QTEST_MAIN(tst_PdfExport)
#include "tst_PdfExport.moc"
