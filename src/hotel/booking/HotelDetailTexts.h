#pragma once

#include "DaysListModel.h"
#include "HotelBookingRequests.h"
#include "SysRoomsModel.h"

#include <QDate>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// What the hotel detail pages and their rows show, worked out without widgets.
namespace hotel {

// "¥ %d" for a stay below two nights, else the average "均¥ %d"; prices are cut, never rounded.
QString planPriceText(const QString &fee, int nights);
// "¥ %d起" of the group's first plan in reply order (not a minimum); empty without plans.
QString firstPriceText(const RoomTypeGroup &group);
// The terms a guarantee mark hands on: RatePlanDB less its first five characters.
QString guaranteeTermsOf(const QString &ratePlanDB);
// The guarantee alert's text: the terms less their last six characters when they hold "<br />".
QString guaranteeAlertText(const QString &terms);
// The star image under a graded title: "icon_star" … "icon_star5"; empty for other grades.
QString starImageOf(int grade);
// The page title: the hotel's name, "(自签)name" for an agreement hotel.
QString detailTitleOf(const QString &hotelName, bool agreement);
// The first five picture addresses of a "," joined list.
QStringList picturePicks(const QString &joined);
// The carousel's height on a screen of that height.
int carouselHeight(int screenHeight);

// "yyyy-MM-dd" read as a calendar day; invalid for anything else.
QDate stayDay(const QString &text);
// "MM月dd日 周x" of a "yyyy-MM-dd" day (the calendar day's own weekday).
QString stayDayText(const QString &text);
// "MM月dd日(周x)" of a "yyyy-MM-dd" day, as a booking header shows it.
QString headerDayText(const QString &text);
// Whole calendar days from one "yyyy-MM-dd" day to another; 0 when either is unreadable.
int nightsOf(const QString &start, const QString &end);

// An agreement night row: "%@  %@  %@" of the date's first 11 characters,
// the weekday and the room's description; its price "¥ %@" as sent.
QString nightRowTitle(const DaysListModel &night, const SysRoomsModel &room);
QString nightRowPrice(const DaysListModel &night);
// The agreement header's line "面积-%@㎡,楼层-%@,床型-%@".
QString roomFactsText(const SysRoomsModel &room);

// The hotel's web pages on the service: every value percent-encoded, NAME always empty.
enum class WebPage { Map, Panorama, Detail };
QUrl hotelPageAddress(WebPage page, const QString &x, const QString &y, const QString &guid);

// One night of the price breakdown: its date and price text (empty without an entry).
struct ChargeRow
{
    QString date;
    QString price;
};
// An ordinary stay: check-in ("yyyy年MM月dd日" or "yyyy-MM-dd") plus i calendar
// days, priced by entry i's "RatePlan_Price" cut to "¥ %d".
QList<ChargeRow> ordinaryCharges(const QString &checkIn, int nights, const QJsonArray &prices);
// An agreement stay: each night's HR_DATE cut to 11 characters, HR_AMOUNT cut to "¥ %d".
QList<ChargeRow> agreementCharges(const QList<DaysListModel> &nights, int count);

} // namespace hotel
