#pragma once

#include "support/ScreenTest.h"

#include "ui/PopChoiceList.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QWidget>

// The account fixture with the sample user signed in and helpers to drive
// the pages that keep the user's own data.
class ProfileTest : public ScreenTest
{
protected:
    static constexpr const char *UserId = "U-1001";

    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn(UserId, "0061");
    }

    // Pushes page over a plain root page, as the personal data page would.
    template <class Page>
    Page *pushed(Page *page)
    {
        if (!navigation)
            show(new platform::ViewController);
        navigation->pushViewController(page, false);
        return page;
    }

    // Pushes a form of a whole list once the service answers its load with list.
    template <class Form>
    Form *openForm(Form *form, const QString &loadName, const QString &listKey, const QJsonArray &list)
    {
        service().setDefault("App", loadName, listReply(listKey, list));
        pushed(form);
        EXPECT_TRUE(testing_support::waitUntil([&] { return form->isListLoaded(); }));
        return form;
    }

    // The request of that operation once it has arrived.
    FakeService::Received awaited(const QString &funName, int count = 1)
    {
        EXPECT_TRUE(testing_support::waitUntil([&] { return service().count(funName) >= count; }))
            << funName.toStdString();
        return service().requests(funName).value(count - 1);
    }

    // Types each character as its own key press; any script.
    static void typeText(QWidget *field, const QString &text)
    {
        field->setFocus();
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // The open choice pop-up, if any.
    PopChoiceList *openPop() const { return window->findChild<PopChoiceList *>(); }

    // Picks text in the open choice pop-up.
    void pick(const QString &text)
    {
        PopChoiceList *pop = openPop();
        ASSERT_NE(pop, nullptr);
        const int row = int(pop->dataSource().indexOf(text));
        ASSERT_GE(row, 0) << text.toStdString();
        ASSERT_TRUE(testing_support::tapRow(pop->dataTableView(), {0, row}));
    }

    // The same element as the service expects it in a whole-list save.
    static QJsonObject withUser(QJsonObject element, const QString &userKey)
    {
        element.insert(userKey, UserId);
        return element;
    }

    static QJsonObject listReply(const QString &key, const QJsonArray &list)
    {
        return FakeService::reply({{key, list}});
    }
};
