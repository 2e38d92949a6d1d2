#pragma once

#include "hotel/booking/DBController.h"
#include "hotel/booking/GuaranteeCard.h"

#include "support/TestHelpers.h"

#include "platform/TableView.h"
#include "platform/TextField.h"
#include "ui/PopTableView.h"
#include "ui/WheelColumn.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

// The guarantee card form filled in as a user does: fields typed, the
// document type from its sheet, the expiry on its wheels.
namespace card_entry {

// The field of the row with this title; the row reads as its title too, the field is the part that edits.
inline platform::TextField *field(DBController *form, const QString &title)
{
    for (auto *field : form->view()->findChildren<platform::TextField *>())
        if (field->isVisible() && testing_support::accessibleText(field) == title)
            return field;
    return nullptr;
}

// A shown button of the window by its title.
inline QPushButton *shownButton(QWidget *window, const QString &text)
{
    for (QPushButton *button : window->findChildren<QPushButton *>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

inline void chooseType(QWidget *window, DBController *form, const QString &type)
{
    ASSERT_TRUE(testing_support::tapRow(form->mainTableView, {0, hotel::card::DocumentType}));
    PopTableView *pop = nullptr; // a closed one may linger until deleted
    for (PopTableView *each : window->findChildren<PopTableView *>())
        if (each->dataTableView())
            pop = each;
    ASSERT_NE(pop, nullptr);
    const int index = int(pop->dataSource().indexOf(type));
    ASSERT_GE(index, 0);
    ASSERT_TRUE(testing_support::tapRow(pop->dataTableView(), {0, index}));
}

// The wheels turned to the year ("2029年") and month index where given, then 确定.
inline void pickExpiry(QWidget *window, DBController *form, std::optional<int> monthIndex = {},
                       const std::optional<QString> &year = {})
{
    ASSERT_TRUE(testing_support::tapRow(form->mainTableView, {0, hotel::card::Expiry}));
    if (year) {
        auto *years = qobject_cast<ui::WheelColumn *>(testing_support::widgetReadAs(window, "年"));
        ASSERT_NE(years, nullptr);
        const int index = int(years->items().indexOf(*year));
        ASSERT_GE(index, 0);
        years->setCurrentIndex(index);
    }
    if (monthIndex) {
        auto *months = qobject_cast<ui::WheelColumn *>(testing_support::widgetReadAs(window, "月"));
        ASSERT_NE(months, nullptr);
        months->setCurrentIndex(*monthIndex);
    }
    testing_support::tap(shownButton(window, "确定"));
}

struct Card
{
    QString holder, type, number, cardNumber;
    std::optional<QString> year;
    std::optional<int> monthIndex;
    QString ccv;
};

inline void fill(QWidget *window, DBController *form, const Card &card)
{
    testing_support::type(field(form, "持卡人"), card.holder);
    chooseType(window, form, card.type);
    testing_support::type(field(form, "证件号码"), card.number);
    testing_support::type(field(form, "信用卡号"), card.cardNumber);
    pickExpiry(window, form, card.monthIndex, card.year);
    testing_support::type(field(form, "CCV码"), card.ccv);
}

} // namespace card_entry
