#pragma once

// A shown main window over a loaded data module, walked through by tokens as a person clicks.
// Every question is answered from `answers` in turn, then by `answer`; every preview is
// recorded by its template's name instead of being shown.

#include "data/TDM.h"
#include "documents/ReportTemplate.h"
#include "preview/TfrmPreview.h"
#include "ui/TfrmDoalog.h"
#include "wizard/Step115Page.h"
#include "wizard/Step130Page.h"
#include "wizard/Step140Page.h"
#include "wizard/Step150Page.h"
#include "wizard/Step300Page.h"
#include "wizard/TfrmMain.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <string>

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
        dm.openAllTables();
        frm = std::make_unique<TfrmMain>(dm);
        frm->show();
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
            QPushButton *button = f.tsStep300->Step300btnPrintCard;
            if (!button->isVisible() || !button->isEnabled())
                return false;
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (token == "read") {
            f.tsStep115->Step115cbxRead->click();
        } else if (token == "consent:yes") {
            f.tsStep130->Step130rbtYes->click();
        } else if (token == "consent:no") {
            f.tsStep130->Step130rbtNo->click();
        } else if (token == "confirm:yes") {
            f.tsStep140->Step140rbtYes->click();
        } else if (token == "confirm:no") {
            f.tsStep140->Step140rbtNo->click();
        } else if (token == "citizen:yes") {
            f.tsStep150->Step150rbtIsUaYes->click();
        } else if (token == "citizen:no") {
            f.tsStep150->Step150rbtIsUaNo->click();
        } else if (token == "doc:yes") {
            f.tsStep150->Step150rbtUaDocYes->click();
        } else if (token == "doc:no") {
            f.tsStep150->Step150rbtUaDocNo->click();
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
        while (frm->activeTag() != tag
               && (perform(">") || (frm->activeTag() == 300 && perform("print")))) {
        }
        if (frm->activeTag() != tag)
            throw std::invalid_argument("the walk does not reach step " + std::to_string(tag));
    }
};
