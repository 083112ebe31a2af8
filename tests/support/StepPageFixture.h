#pragma once

// One step's page on its own over a loaded data module, as the main window shows it: the
// edition's lists filtered, the page's rule run after every change, every message answered
// "OK" and kept, the pickers' seams and a headless wait window at hand, and today fixed at
// kFixtureToday, a day of the campaign.

#include "platform/Clock.h"
#include "tests/pickers/PickerFixture.h"
#include "ui/TfrmDoalog.h"
#include "wizard/StepPage.h"

#include <QStringList>
#include <QTest>

#include <memory>
#include <stdexcept>

inline const QDate kFixtureToday{2014, 3, 15};

template <class StepClass> struct StepPageFixture : PickerFixture {
    std::unique_ptr<StepClass> page;
    QStringList messages;

    StepPageFixture()
    {
        Clock::setToday([] { return kFixtureToday; });
        dm.ApplyEditionFilters();
        page = std::make_unique<StepClass>(dm);
        QObject::connect(page.get(), &StepPage::answerChanged, page.get(),
                         [this] { page->CheckEditorsState(); });
        page->show();
        if (!QTest::qWaitForWindowActive(page.get()))
            throw std::runtime_error("the page did not become active");
        TfrmDoalog::seams().respond = [this](const QString &text, TfrmDoalog::Kind) {
            messages << text;
            return int(TfrmDoalog::ResultOk);
        };
    }
    ~StepPageFixture()
    {
        TfrmDoalog::seams().respond = nullptr;
        Clock::setToday({});
    }
    StepPageFixture(const StepPageFixture &) = delete;
    StepPageFixture &operator=(const StepPageFixture &) = delete;

    bool forward() { return page->CheckEditorsState().forwardEnabled; }
    QVariant record(const char *field) { return dm.mdStudent.value(QString::fromLatin1(field)); }
};
