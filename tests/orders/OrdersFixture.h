/*
 * Gives the order list tests a signed-in user, a fixed clock and builders for the replies a fake
 * service hands out. The builders nest: a segment string goes into a flight, flights into an
 * array, and page wraps an array and its total in a service reply. Tests vary what they pass as
 * arguments, while the remaining fields hold sample values that assertions elsewhere repeat as
 * literals, so a changed default here changes expected texts there. A separate probe reads the
 * pixels of a drawn card to find its hairline.
 */
#pragma once

#include "support/ScreenTest.h"

#include "orders/OrderCardCell.h"

#include "platform/Clock.h"
#include "ui/AppRoutes.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>

// A signed-in user of the sample company, every route empty, no list asked for.
class OrdersTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-1001", "0061");
        platform::Clock::setFixedNow(Now);
    }
    void TearDown() override
    {
        // The clock is fixed through a static call, so without this reset the fixed time would
        // carry over into later tests of the same process.
        platform::Clock::reset();
        ScreenTest::TearDown();
    }

    // The device's clock in these tests, and the days the lists ask by default:
    // today and 180 days (15,552,000 seconds) before.
    static inline const QDateTime Now{QDate(2027, 3, 1), QTime(10, 0)};
    // Both days are literals, so they must be changed together with Now. From 1 March 2027, 59
    // days back is 1 January, 92 more is 1 October, and the last 29 of the 180 give 2 September
    // 2026.
    static inline const QString Today = QStringLiteral("2027-03-01");
    static inline const QString HalfYearAgo = QStringLiteral("2026-09-02");

    // True when the card, as drawn, has its grey hairline across the gap
    // between its head and its first line.
    static bool drawsHairlineUnderHead(OrderCardCell *card)
    {
        const QColor grey(0xc7, 0xc7, 0xc7);
        const QImage image = card->grab().toImage();
        // The grabbed image is measured in device pixels while the card's geometry is in widget
        // units. At a ratio of 2 the widget point (100, 40) is read at pixel (200, 80).
        const qreal scale = image.devicePixelRatio();
        // The search covers the rows from just below the state label up to, but not including, the
        // first line's row. The card needs at least one line view, because first() on an empty
        // list is not allowed.
        const int from = card->stateLabel->mapTo(card, QPoint(0, card->stateLabel->height())).y();
        const int to = card->lineViews.first().row->mapTo(card, QPoint()).y();
        for (int y = from; y < to; ++y) {
            bool across = true;
            // A row counts when three spread columns are exactly grey, at x = 93, 187 and 281 on a
            // card 375 wide. One grey pixel of a letter is therefore not taken for the line.
            for (int x : {card->width() / 4, card->width() / 2, card->width() * 3 / 4})
                across = across && QColor(image.pixel(QPoint(x, y) * scale)) == grey;
            if (across)
                return true;
        }
        return false;
    }

    static QString segment(const QString &from = "北京", const QString &to = "上海",
                           const QString &when = "2016-05-12 08:00", const QString &flight = "CA1234",
                           const QString &cabin = "Y")
    {
        // Each filler digit equals its own position in the comma-separated record, which shows
        // where the real values sit: cities at 1 and 2, time at 5, flight at 9, cabin at 10.
        // Several records joined with "|" make an order of several segments.
        return QStringLiteral("0,%1,%2,3,4,%3,6,7,8,%4,%5").arg(from, to, when, flight, cabin);
    }

    static QJsonObject flight(const QString &id, const QString &states = "已出票", const QString &payType = "月结",
                              const QString &payState = "已付款", const QJsonValue &sail = segment())
    {
        QJsonObject o{{"ORDER_ID", id},
                      {"ORDER_STATES", states},
                      {"ORDER_SUBPMTYPE", payType},
                      {"ORDER_PAYSTATIS", payState},
                      {"ORDER_SHOULD_FEE", "1230"},
                      {"ORDER_ACCEPTDATE", "2016-05-01 09:30:00"},
                      {"ORDER_OPSDATE", "2016-05-02 10:45:00"},
                      {"ORDER_PE", "张三"},
                      {"ORDER_ISWEB", "因公"}};
        // An undefined value leaves the key out altogether, which is a different input from an
        // empty string.
        if (!sail.isUndefined())
            o.insert("ORDER_SAIL", sail);
        return o;
    }

    // A page of flight orders numbered from first, count of them.
    static QJsonArray flights(int first, int count)
    {
        QJsonArray list;
        // Ids are padded to three digits, so flights(11, 10) gives F011 to F020 and follows
        // flights(1, 10) without a repeated id.
        for (int i = 0; i < count; ++i)
            list.append(flight(QStringLiteral("F%1").arg(first + i, 3, 10, QChar('0'))));
        return list;
    }

    static QJsonObject page(const QString &listKey, const QJsonArray &list, const QJsonValue &total)
    {
        QJsonObject ret{{listKey, list}};
        // The total is independent of the list's length, so a page can hold 10 orders out of 25.
        // An undefined total leaves Record_Count out.
        if (!total.isUndefined())
            ret.insert("Record_Count", total);
        return FakeService::reply(ret);
    }

    static QJsonObject hotel(const QString &id, const QString &states = "新单")
    {
        return {{"HO_ID", id},
                {"HO_GUID", "G-" + id},
                {"HO_STATES", states},
                {"HO_TOTAL_FEE", "358"},
                {"HO_IN_DATE", "2016-05-12"},
                {"HO_OUT_DATE", "2016-05-14"},
                {"HO_RZTS", "2"},
                {"HO_ROOM_COUNT", "1"},
                {"HO_HOTEL_NAME", "锦江之星"},
                {"HO_PE_NAMEs", "李四"},
                {"HO_ADD_TIME", "2016-05-01 09:30:00"},
                {"HO_G_OR_S", "1"},
                {"HO_CHECK_STATES", "未审批"}};
    }

    // The defaults describe an unpaid order to be paid online. TR_ID and TR_CODE differ on purpose
    // of telling them apart: "T1" gives the code "TT1", so a test sees which of the two a page or
    // request received.
    static QJsonObject train(const QString &id, const QString &states = "原始订单", const QString &payState = "未支付",
                             const QString &payment = "网上支付")
    {
        return {{"TR_ID", id},
                {"TR_CODE", "T" + id},
                {"TR_STATES", states},
                {"TR_PAY_STATES", payState},
                {"TR_PAY_MENTT", payment},
                {"TR_FDATE", "2016-05-12"},
                {"TR_FNAME", "北京南"},
                {"TR_TNAME", "上海虹桥"},
                {"Train_Passenger_Count", "2"},
                {"Train_Passenger_Content", "王五"},
                {"TR_SHOULD_FEE", "1024.5"},
                {"TR_ADD_TIME", "2016-05-01 09:30:00"},
                {"TR_ISWEB", "因公"}};
    }
};
