#pragma once

// A shown main window over a loaded data module, walked through by tokens as a person clicks.
// Every question is answered from `answers` in turn, then by `answer`; every preview is
// recorded by its template's name instead of being shown.

#include "data/TDM.h"
#include "documents/ReportTemplate.h"
#include "pickers/TfrmAddress.h"
#include "platform/FontSubstitutes.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/LookupComboBox.h"
#include "preview/TfrmPreview.h"
#include "tests/support/BackToWindow.h"
#include "tests/support/ChooseRow.h"
#include "tests/support/ClickBox.h"
#include "tests/support/StepPageOf.h"
#include "tests/support/TypeText.h"
#include "ui/TfrmDoalog.h"
#include "wizard/Step115Page.h"
#include "wizard/Step130Page.h"
#include "wizard/Step140Page.h"
#include "wizard/Step150Page.h"
#include "wizard/Step200Page.h"
#include "wizard/Step210Page.h"
#include "wizard/Step230Page.h"
#include "wizard/Step300Page.h"
#include "wizard/TfrmMain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <string>

// Types a text into an editor that has the keyboard and commits it with Enter, which in the
// main window moves the keyboard on to the next control.
inline void commitText(QLineEdit *editor, const QString &text)
{
    editor->setFocus();
    editor->selectAll();
    typeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// A complete answer on step 200: Kyiv, born 17.04.1996, passport, no translation of the
// bulletin, a graduate of a vocational school (no establishment to choose).
inline void fillMainDataStep(Step200Page &page)
{
    QVERIFY(choose(page.Step200edRegion, "80"));
    commitText(page.Step200edBirthDay, "17.04.1996");
    QVERIFY(choose(page.Step200edDocType, 1));
    QVERIFY(choose(page.Step200edBullLang, 1));
    QVERIFY(choose(page.Step200edRegType, 102));
}

// A complete answer on step 210: a city district of Kyiv from the picker, a street address, no
// special conditions, no foreign document.
inline void fillAddressStep(Step210Page &page)
{
    PickerForm::seams().runModal = [](PickerForm &form) {
        auto &picker = static_cast<TfrmAddress &>(form);
        picker.selectRegion("80");
        QTest::mouseClick(picker.btnOk, Qt::LeftButton);
        return picker.result();
    };
    QTest::mouseClick(page.Step210btnGetAddress, Qt::LeftButton);
    PickerForm::seams() = {};
    backToWindow(page.window());
    commitText(page.Step210edPostIndex, "01001");
    QVERIFY(choose(page.Step210edStreetType, 1));
    page.Step210edStreetName->setFocus();
    typeText(page.Step210edStreetName, "Хрещатик");
    clickBox(page.Step210rbtWithOutConclusion);
    clickBox(page.Step210rbtNoTranslate);
}

struct Wizard {
    TDM dm;
    std::unique_ptr<TfrmMain> frm;
    int questions = 0;
    int answer = TfrmDoalog::ResultYes;
    QList<int> answers;
    QStringList asked;  // the questions, in order
    QStringList errors; // the error messages, in order
    QStringList shown;  // the previewed templates, in order

    Wizard()
    {
        installFontSubstitutes(); // as the program's start does: the card's boxes are set to them
        dm.openAllTables();
        frm = std::make_unique<TfrmMain>(dm);
        frm->show();
        // The keyboard goes where a person would type only in the active window.
        if (!QTest::qWaitForWindowActive(frm.get()))
            throw std::runtime_error("the main window did not become active");
        TfrmDoalog::seams().respond = [this](const QString &text, TfrmDoalog::Kind kind) {
            if (kind == TfrmDoalog::Error) {
                errors << text;
                return int(TfrmDoalog::ResultOk);
            }
            ++questions;
            asked << text;
            return answers.isEmpty() ? answer : answers.takeFirst();
        };
        TfrmPreview::seams().show = [this](const ReportTemplate &report) { shown << report.name; };
    }
    ~Wizard()
    {
        TfrmDoalog::seams().respond = nullptr;
        TfrmPreview::seams().show = nullptr;
    }

    // Performs one token of a walk; returns false when a button was not usable.
    bool perform(const QString &token)
    {
        TfrmMain &f = *frm;
        if (token == ">") {
            QPushButton *button = f.btnStart->isVisible() ? f.btnStart : f.btnForward;
            if (!button->isVisible() || !button->isEnabled())
                return false;
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (token == "<") {
            if (!f.btnRewind->isVisible() || !f.btnRewind->isEnabled())
                return false;
            QTest::mouseClick(f.btnRewind, Qt::LeftButton);
        } else if (token == "print") {
            QPushButton *button = stepPage<Step300Page>(f).Step300btnPrintCard;
            if (!button->isVisible() || !button->isEnabled())
                return false;
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (token == "read") {
            clickBox(stepPage<Step115Page>(f).Step115cbxRead);
        } else if (token == "consent:yes") {
            clickBox(stepPage<Step130Page>(f).Step130rbtYes);
        } else if (token == "consent:no") {
            clickBox(stepPage<Step130Page>(f).Step130rbtNo);
        } else if (token == "confirm:yes") {
            clickBox(stepPage<Step140Page>(f).Step140rbtYes);
        } else if (token == "confirm:no") {
            clickBox(stepPage<Step140Page>(f).Step140rbtNo);
        } else if (token == "citizen:yes") {
            clickBox(stepPage<Step150Page>(f).Step150rbtIsUaYes);
        } else if (token == "citizen:no") {
            clickBox(stepPage<Step150Page>(f).Step150rbtIsUaNo);
        } else if (token == "doc:yes") {
            clickBox(stepPage<Step150Page>(f).Step150rbtUaDocYes);
        } else if (token == "doc:no") {
            clickBox(stepPage<Step150Page>(f).Step150rbtUaDocNo);
        } else if (token == "main") {
            fillMainDataStep(stepPage<Step200Page>(f));
        } else if (token == "address") {
            fillAddressStep(stepPage<Step210Page>(f));
        } else if (token == "subject") {
            clickBox(stepPage<Step230Page>(f).checkBox(1));
        } else {
            throw std::invalid_argument("unknown walk token: " + token.toStdString());
        }
        return true;
    }

    // Walks to a step through the general path with consent and citizenship; a step the path
    // does not reach fails the test.
    void walkTo(int tag)
    {
        const QStringList path = {">",           ">", "read",        ">", ">",
                                  "consent:yes", ">", "citizen:yes", ">"};
        for (const QString &token : path) {
            if (frm->activeTag() == tag)
                return;
            perform(token);
        }
        // The data steps are answered on the way, as a candidate would answer them.
        while (frm->activeTag() != tag) {
            if (frm->activeTag() == 200 && !frm->btnForward->isEnabled())
                perform("main");
            if (frm->activeTag() == 210 && !frm->btnForward->isEnabled())
                perform("address");
            if (frm->activeTag() == 230 && !frm->btnForward->isEnabled())
                perform("subject");
            if (!perform(">") && !(frm->activeTag() == 300 && perform("print")))
                break;
        }
        if (frm->activeTag() != tag)
            throw std::invalid_argument("the walk stops at step " + std::to_string(frm->activeTag())
                                        + " and does not reach step " + std::to_string(tag));
    }
};
