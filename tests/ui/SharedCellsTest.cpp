/*
 * Checks single rows and cards outside any table: what they display and how they report. The cells
 * report through signals that carry the text, whereas AP_BackViewImg posts named notifications to
 * the shared NotificationCenter. Each test collects the reports in a list and compares it with
 * what the taps or keys should have caused.
 */
#include "support/ScreenTest.h"

#include "ui/AP_BackViewImg.h"
#include "ui/AP_TextViewCell.h"
#include "ui/Button.h"
#include "ui/ContactPhoneCell.h"
#include "ui/OrgTableViewCell.h"

#include "platform/ImageView.h"
#include "platform/NotificationCenter.h"
#include "platform/TextView.h"
#include "support/TestHelpers.h"

#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The department record's shape as the organisation rows read it.
struct Department
{
    QString O_ID;
    QString O_NAME;
};

class SharedCells : public ScreenTest
{
protected:
    void TearDown() override
    {
        // The default center is shared by the whole process, so observers added by one test are
        // cleared before the next can post to them.
        platform::NotificationCenter::defaultCenter().reset();
        ScreenTest::TearDown();
    }
};

TEST_F(SharedCells, OrganisationRowShowsTheDepartmentName)
{
    OrgTableViewCell row;
    row.setModel(Department{QStringLiteral("O-7"), QStringLiteral("财务部")});

    EXPECT_EQ(row.leftLabelTitle()->text(), QStringLiteral("财务部"));
    ASSERT_NE(row.model<Department>(), nullptr);
    // The row displays only O_NAME; the id is read back through the typed model, which is how a
    // caller can tell which department a row stands for.
    EXPECT_EQ(row.model<Department>()->O_ID, QStringLiteral("O-7"));
    EXPECT_EQ(row.seleImageView()->imageName(), QStringLiteral("icon_radio_unchecked"));
}

TEST_F(SharedCells, ClearingThePhoneFieldReportsAnEmptyNumber)
{
    // The empty start matters because a line edit does not signal a change when its text stays the
    // same, yet the tap must still report. The list also shows that setText from code reports
    // nothing, as it runs after the connection.
    for (const QString &before : {QStringLiteral("13800138000"), QString()}) {
        SCOPED_TRACE(before.toStdString());
        ContactPhoneCell row;
        QStringList reported;
        QObject::connect(&row, &ContactPhoneCell::blockTEL, [&reported](const QString &text) { reported << text; });
        row.textFileRight()->setText(before);

        testing_support::tap(row.rightBtnImage());

        EXPECT_EQ(row.textFileRight()->text(), QString());
        EXPECT_EQ(reported, QStringList({""}));
    }
}

TEST_F(SharedCells, PhoneRowIsLabelled)
{
    ContactPhoneCell row;
    EXPECT_EQ(row.leftLabel()->text(), QStringLiteral("联系手机"));
}

TEST_F(SharedCells, TextRowReportsEveryChange)
{
    AP_TextViewCell row;
    row.resize(375, 100);
    row.show();
    QStringList reported;
    QObject::connect(&row, &AP_TextViewCell::blockNT, &row, [&reported](const QString &text) { reported << text; });

    testing_support::type(row.textView(), QStringLiteral("ab"));

    // Only the last report is compared, so the number of reports while typing is left open; the
    // assert protects last() from an empty list.
    ASSERT_FALSE(reported.isEmpty());
    EXPECT_EQ(reported.last(), QStringLiteral("ab"));
}

TEST_F(SharedCells, CardPartsPostTheirNotifications)
{
    AP_BackViewImg card;
    QStringList posted;
    auto &center = platform::NotificationCenter::defaultCenter();
    // All three names feed one list, so the comparison below checks that each part posts its own
    // name once and in the order of the taps.
    for (const QString &name : {QStringLiteral("post"), QStringLiteral("pushdetails"), QStringLiteral("cancel")})
        center.addObserver(&card, name, [&posted](const platform::Notification &n) { posted << n.name; });

    testing_support::tap(card.topView());
    testing_support::tap(card.btnView());
    testing_support::tap(card.cancelBnt());

    EXPECT_EQ(posted, QStringList({"post", "pushdetails", "cancel"}));
}

} // namespace
