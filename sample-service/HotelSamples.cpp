/*
 * Answers the hotel operations from data files read through m_files, with the state of each search
 * kept in m_searches under the code that addSearch hands out. reply dispatches by operation name;
 * the filter, keyword and stay requests edit the kept Search, and page works the hotel list out
 * again from the table on each call. selectHotel stores a table row in the Search, booking stores
 * the room and plan, and pricedDetail recomputes prices from these for detail, fillIn and
 * guaranteeCheck alike. The calls therefore build on each other: search, choose a hotel, book,
 * fill in, cache the order. cachedOrder and bookedHotel read the outcome back by the same search
 * code, while webPage needs no state.
 */
#include "HotelSamples.h"

#include "JsonText.h"

#include <QUrlQuery>

#include <algorithm>

namespace {

QString text(const QJsonValue &value)
{
    return samples::plainText(value);
}

// Success is the default, FAG "1" with an empty Error; a failure passes FAG "0" and its message.
// FAG, Error and RET are present either way, so a reader of the reply finds the same three keys.
QJsonObject answer(const QJsonObject &ret, const QString &fag = QStringLiteral("1"), const QString &error = {})
{
    return {{"FAG", fag}, {"Error", error}, {"RET", ret}};
}

// "a,,b" gives "a" and "b". An empty text gives an empty list, which matches takes as a condition
// that is not set.
QStringList listOf(const QString &joined)
{
    return joined.isEmpty() ? QStringList() : joined.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The stars a star code of the form stands for ("5" is the apartments).
bool starMatches(const QJsonObject &hotel, const QString &code)
{
    const int stars = text(hotel.value("HO_XGREAD")).toInt();
    // Code "1" takes everything up to two stars but leaves out names with 公寓, which code "5"
    // collects whatever their grade.
    if (code == QLatin1String("1"))
        return stars <= 2 && !text(hotel.value("HO_HOTEL_NAME")).contains(QStringLiteral("公寓"));
    if (code == QLatin1String("5"))
        return text(hotel.value("HO_HOTEL_NAME")).contains(QStringLiteral("公寓"));
    // The remaining codes lie one below the grade they find: "2" finds three stars and "4" finds
    // five. The grade must be equal, not just reached.
    return stars == code.toInt() + 1;
}

// Sent with FAG "0" when a code is not in m_searches. No method removes a search, so this means
// that this object never issued the code, for example because the process was restarted since.
const QString kExpired = QStringLiteral("查询已过期，请重新查询");

QDate dayOf(const QJsonValue &value)
{
    // Only the first ten characters are parsed, so "2024-05-01 12:30:00" gives 1 May 2024. Text in
    // another form gives an invalid QDate rather than an error.
    return QDate::fromString(text(value).left(10), QStringLiteral("yyyy-MM-dd"));
}

bool isAgreement(const QJsonObject &hotel)
{
    return text(hotel.value("HO_TYPE")) == QLatin1String("2");
}

// The five-star agreement hotels hold every booking with a card.
bool agreementAsksCard(const QJsonObject &hotel)
{
    // A grade that is not a number converts to 0, so such a hotel asks for no card.
    return isAgreement(hotel) && text(hotel.value("HO_XGREAD")).toInt() >= 5;
}

// fillIn sends this as DB_Content when agreementAsksCard holds. The text promises the first
// night's price as the amount, which is what DB_Price carries there.
const QString kAgreementRule = QStringLiteral("担保规则:本协议酒店的每笔预订均须提供信用卡担保，担保金额为首晚房费；"
                                              "如未入住，酒店将扣除首晚房费作为违约金。<br />");
// The 20:00 limit and the three rooms named in this text repeat the conditions tested in
// guaranteeCheck; a change to one has to be made in the other too.
const QString kLateRule = QStringLiteral("担保条件:晚于20:00到店或预订3间及以上，需提供信用卡担保；"
                                         "未入住将扣除首晚房费。<br />");

// "朝阳区" of "朝阳区建国门外大街5号".
QString districtOf(const QString &address)
{
    // indexOf gives -1 without a 区 and 0 when the address starts with it; neither leaves a
    // district name, so both end in an empty text.
    const qsizetype end = address.indexOf(QStringLiteral("区"));
    return end > 0 ? address.left(end + 1) : QString();
}

} // namespace

// The operations call m_files without testing it, and an empty std::function throws
// std::bad_function_call when called, so the caller has to pass a real one.
HotelSamples::HotelSamples(Files files)
    : m_files(std::move(files))
{
}

// This list and the branches of reply have to agree. reply does not reject a name it doesn't know
// but answers it with the district list, so callers should ask here first.
bool HotelSamples::handles(const QString &funName)
{
    static const QStringList names{"Add_Hotel_Query_Cache",
                                   "Select_Hotel_Data",
                                   "Select_Hotel_Where_Data",
                                   "Select_Hotel_InAndOutAndKey_Data",
                                   "Query_City_Data",
                                   "Get_SYS_HOTEL_LANDMARK_Data",
                                   "Get_Districts_Data",
                                   "Get_Sys_Hotel_Landmark",
                                   "Get_Sys_Hotel_Districts",
                                   "Select_Hotel",
                                   "Get_Hotel_And_Room_Data",
                                   "Get_Hotel_And_Room_Data_Sign",
                                   "Add_Hotel_And_Room_Data",
                                   "Add_Hotel_And_Room_Data_Sign",
                                   "Init_Hotel_Page",
                                   "Init_Hotel_Page_Sign",
                                   "Right_DB",
                                   "Add_Cache_Data",
                                   "Add_Cache_Data_Sign"};
    return names.contains(funName);
}

// Request codes pass through here before they are stored or compared, because the hotel table is
// matched by plain text equality. Codes other than "0101" come back unchanged.
QString HotelSamples::cityOf(const QString &code)
{
    return code == QLatin1String("0101") ? QStringLiteral("110100") : code;
}

// Exact comparison and startsWith are mixed on purpose of the names: a prefix test covers an
// operation together with its "_Sign" twin, while "Select_Hotel" has to be compared whole because
// it is also the beginning of "Select_Hotel_Data" and others.
QJsonObject HotelSamples::reply(const QString &funName, const QJsonObject &envelope)
{
    const QJsonObject params = envelope.value("Params").toObject();
    if (funName == QLatin1String("Add_Hotel_Query_Cache"))
        return addSearch(params);
    if (funName == QLatin1String("Select_Hotel_Data"))
        return page(text(params.value("DATA")), text(params.value("PageCount")).toInt());
    if (funName == QLatin1String("Select_Hotel_Where_Data")) {
        const QString code = text(params.value("Code"));
        // The test has to come before operator[] below, which would otherwise insert an empty
        // search under an unknown code and make that code look valid from then on.
        if (!m_searches.contains(code))
            return answer({}, QStringLiteral("0"), kExpired);
        Search &search = m_searches[code];
        // The whole filter is replaced, so a parameter that is left out clears its condition.
        // City, keyword, stay and the chosen hotel are not touched.
        search.desc = text(params.value("DESC"));
        search.zones = listOf(text(params.value("XZQ")));
        search.price1 = text(params.value("Price1"));
        search.price2 = text(params.value("Price2"));
        search.stars = listOf(text(params.value("XJ")));
        search.brands = listOf(text(params.value("Hotel_Name")));
        search.services = listOf(text(params.value("Service")));
        // The filter changes which hotels are found, so the list starts again at its first page.
        return page(code, 1);
    }
    if (funName == QLatin1String("Select_Hotel_InAndOutAndKey_Data")) {
        const QString code = text(params.value("CODE"));
        if (!m_searches.contains(code))
            return answer({}, QStringLiteral("0"), kExpired);
        Search &search = m_searches[code];
        // An empty keyword is stored as well and lifts the keyword condition.
        search.keyword = text(params.value("Key_Content"));
        // The list's own stay change comes with the keyword.
        const HotelRates::Stay stay{dayOf(params.value("IN_DAY")), dayOf(params.value("OUT_DAY"))};
        // A request without usable days keeps the stay given earlier, so that a keyword change
        // alone does not lose it.
        if (stay.isValid())
            search.stay = stay;
        // A missing or unreadable page number converts to 0 and is raised to the first page.
        return page(code, qMax(1, text(params.value("PageCount")).toInt()));
    }
    if (funName == QLatin1String("Query_City_Data"))
        return queryCity(params);
    if (funName == QLatin1String("Select_Hotel"))
        return selectHotel(funName, envelope);
    if (funName.startsWith(QLatin1String("Get_Hotel_And_Room_Data")))
        return detail(funName, envelope);
    if (funName.startsWith(QLatin1String("Add_Hotel_And_Room_Data")))
        return booking(funName, envelope);
    if (funName.startsWith(QLatin1String("Init_Hotel_Page")))
        return fillIn(funName, envelope);
    if (funName == QLatin1String("Right_DB"))
        return guaranteeCheck(params);
    if (funName.startsWith(QLatin1String("Add_Cache_Data")))
        return cache(funName, params);
    if (funName == QLatin1String("Get_SYS_HOTEL_LANDMARK_Data")) {
        if (text(params.value("FAG")) == QLatin1String("2"))
            return m_files(funName, envelope); // the brands, alike in every city
        const QStringList names =
            namesOf(QStringLiteral("Get_Sys_Hotel_Landmark"), QStringLiteral("Sys_Hotel_Landmark"),
                    QStringLiteral("HL_NAME"), cityOf(text(params.value("CITYCODE"))));
        return answer({{"DATA", names.join(QLatin1Char(','))}});
    }
    if (funName == QLatin1String("Get_Districts_Data")) {
        // The districts by city name: the name's code in the hotel-city table.
        const QJsonArray cities =
            m_files(QStringLiteral("Hotel_City"), {}).value("RET").toObject().value("SYS_HOTEL_GEOLIST").toArray();
        QString city;
        // The loop does not stop at a match, so the last entry with that name decides. Without a
        // match the city stays empty and is passed on like that.
        for (const QJsonValue &entry : cities)
            if (text(entry.toObject().value("BASENAME")) == text(params.value("DATA")))
                city = text(entry.toObject().value("CITYCODE"));
        return cityList(QStringLiteral("Get_Sys_Hotel_Districts"), QStringLiteral("Sys_Hotel_Districts"), city);
    }
    // The filter page's lists: the city of the search code.
    const QString code = text(params.value("CODE"));
    // value() returns a default Search for an unknown code, so the list is then asked for with an
    // empty city instead of being answered as expired.
    const QString city = m_searches.value(code).city;
    if (funName == QLatin1String("Get_Sys_Hotel_Landmark"))
        return cityList(funName, QStringLiteral("Sys_Hotel_Landmark"), city);
    return cityList(funName, QStringLiteral("Sys_Hotel_Districts"), city);
}

// Starts a search and returns its code. Order, zones, brands and services stay empty here and come
// with later requests, so the first list is in table order.
QJsonObject HotelSamples::addSearch(const QJsonObject &params)
{
    Search search;
    search.city = cityOf(text(params.value("CITYCODE")));
    search.keyword = text(params.value("GJZ_TXT"));
    search.price1 = text(params.value("PRICE1"));
    search.price2 = text(params.value("PRICE2"));
    search.stars = listOf(text(params.value("GRADE")));
    search.stay = {dayOf(params.value("S_DATE")), dayOf(params.value("E_DATE"))};
    search.nature = text(params.value("G_OR_S"));
    // The counter is padded to six digits, so 1 gives "HQ000001". cache draws from the same
    // counter, which means the search codes need not follow each other without gaps.
    const QString code = QStringLiteral("HQ%1").arg(m_next++, 6, 10, QLatin1Char('0'));
    m_searches.insert(code, search);
    return answer({{"DATA", code}});
}

// Cuts ten rows out of the full result and reports the full count beside them, as text. With 25
// hotels, page 3 starts at index 20 and holds five rows; page 4 has no rows but still a count of
// 25.
QJsonObject HotelSamples::page(const QString &code, int page)
{
    if (!m_searches.contains(code))
        return answer({}, QStringLiteral("0"), kExpired);
    const QJsonArray all = hotelsOf(m_searches.value(code));
    QJsonArray rows;
    // Converted before the multiplication, so that where qsizetype is 64 bits wide a very large
    // page number does not overflow int.
    const qsizetype from = qsizetype(qMax(1, page) - 1) * 10;
    for (qsizetype i = from; i < all.size() && i < from + 10; ++i) {
        QJsonObject hotel = all.at(i).toObject();
        // These keys serve matches and bookedHotel and are taken out of the rows sent. hotel is a
        // copy, so the table row itself keeps them.
        for (const char *key : {"CITYCODE", "HL_NO", "HT_NO"})
            hotel.remove(QLatin1String(key));
        rows.append(hotel);
    }
    return answer({{"Record_Count", QString::number(all.size())}, {"Sys_Hotel_Order", rows}});
}

// Filters the table afresh on each call and keeps no result, so a changed Search takes effect with
// the next page without anything to invalidate.
QJsonArray HotelSamples::hotelsOf(const Search &search) const
{
    const QJsonArray table =
        m_files(QStringLiteral("Select_Hotel_Data"), {}).value("RET").toObject().value("Sys_Hotel_Order").toArray();
    QList<QJsonObject> found;
    for (const QJsonValue &value : table)
        if (matches(value.toObject(), search))
            found.append(value.toObject());
    if (!search.desc.isEmpty()) {
        // "2" sorts by rising price and every other non-empty value by falling price. An empty one
        // skips the sort and leaves the table order.
        const bool rising = search.desc == QLatin1String("2");
        // A stable sort keeps hotels of equal price in table order, so a hotel does not move
        // between pages from one request to the next. Both comparisons must stay strict, since
        // std::stable_sort requires that equal elements compare false.
        std::stable_sort(found.begin(), found.end(), [rising](const QJsonObject &a, const QJsonObject &b) {
            const double pa = text(a.value("HO_MIN_FEE")).toDouble();
            const double pb = text(b.value("HO_MIN_FEE")).toDouble();
            return rising ? pa < pb : pa > pb;
        });
    }
    QJsonArray out;
    for (const QJsonObject &hotel : found)
        out.append(hotel);
    return out;
}

// A hotel has to pass every condition that is set; an empty text or list means no condition. The
// city is the exception: it is compared even when empty.
bool HotelSamples::matches(const QJsonObject &hotel, const Search &search) const
{
    if (text(hotel.value("CITYCODE")) != search.city)
        return false;
    const QString name = text(hotel.value("HO_HOTEL_NAME"));
    const QString address = text(hotel.value("HO_HOTEL_ADDRESS"));
    if (!search.keyword.isEmpty() && !name.contains(search.keyword) && !address.contains(search.keyword)) {
        // A trading area or district named as the keyword finds its hotels.
        const QJsonArray areas =
            cityList(QStringLiteral("Get_Sys_Hotel_Landmark"), QStringLiteral("Sys_Hotel_Landmark"), search.city)
                .value("RET")
                .toObject()
                .value("Sys_Hotel_Landmark")
                .toArray();
        // The area's name must equal the keyword in full, unlike the hotel's name and address,
        // where a part is enough. The area's HL_NO then has to be the hotel's.
        bool named = false;
        for (const QJsonValue &area : areas)
            named = named
                || (text(area.toObject().value("HL_NAME")) == search.keyword
                    && text(area.toObject().value("HL_NO")) == text(hotel.value("HL_NO")));
        if (!named)
            return false;
    }
    // Both limits are inclusive: with "200" and "400", hotels at 200 and at 400 stay in. A price
    // that is not a number counts as 0 and fails any lower limit above that.
    const double price = text(hotel.value("HO_MIN_FEE")).toDouble();
    if (!search.price1.isEmpty() && price < search.price1.toDouble())
        return false;
    if (!search.price2.isEmpty() && price > search.price2.toDouble())
        return false;
    // One fitting star code is enough, so "2,4" finds hotels of three and of five stars.
    if (!search.stars.isEmpty() && std::none_of(search.stars.begin(), search.stars.end(), [&](const QString &code) {
            return starMatches(hotel, code);
        }))
        return false;
    // Unlike stars and brands, each zone has to fit, either as HL_NO or as HT_NO. An area and a
    // district chosen together therefore narrow the list to hotels that have both.
    for (const QString &zone : search.zones)
        if (zone != text(hotel.value("HL_NO")) && zone != text(hotel.value("HT_NO")))
            return false;
    if (!search.brands.isEmpty() && std::none_of(search.brands.begin(), search.brands.end(), [&](const QString &brand) {
            return name.contains(brand);
        }))
        return false;
    // Every wanted service must be among the hotel's own. Splitting into whole entries keeps "1"
    // from matching inside "12", which a plain text search would do.
    const QStringList services = listOf(text(hotel.value("HO_SS1")));
    for (const QString &service : search.services)
        if (!services.contains(service))
            return false;
    return true;
}

// The city is handed to m_files in the envelope and nothing is filtered here, so the choice by
// city rests on that function. If the list is absent, the reply is still a success with an empty
// array.
QJsonObject HotelSamples::cityList(const QString &funName, const QString &listKey, const QString &city) const
{
    const QJsonObject file = m_files(funName, {{"Params", QJsonObject{{"CITYCODE", city}}}});
    const QJsonArray list = file.value("RET").toObject().value(listKey).toArray();
    return answer({{listKey, list}});
}

QStringList HotelSamples::namesOf(const QString &funName, const QString &listKey, const QString &nameKey,
                                  const QString &city) const
{
    QStringList names;
    for (const QJsonValue &item : cityList(funName, listKey, city).value("RET").toObject().value(listKey).toArray())
        names << text(item.toObject().value(nameKey));
    return names;
}

// Suggests names containing the typed text, areas first, then districts, then hotels of the city.
// An empty text suggests nothing, and a name found in two of these sources is given once, at its
// first place.
QJsonObject HotelSamples::queryCity(const QJsonObject &params) const
{
    const QString city = cityOf(text(params.value("CITYCODE")));
    const QString typed = text(params.value("QUERY_TXT"));
    QStringList names = namesOf(QStringLiteral("Get_Sys_Hotel_Landmark"), QStringLiteral("Sys_Hotel_Landmark"),
                                QStringLiteral("HL_NAME"), city)
        + namesOf(QStringLiteral("Get_Sys_Hotel_Districts"), QStringLiteral("Sys_Hotel_Districts"),
                  QStringLiteral("HT_NAME"), city);
    const QJsonArray table =
        m_files(QStringLiteral("Select_Hotel_Data"), {}).value("RET").toObject().value("Sys_Hotel_Order").toArray();
    for (const QJsonValue &hotel : table)
        if (text(hotel.toObject().value("CITYCODE")) == city)
            names << text(hotel.toObject().value("HO_HOTEL_NAME"));
    QStringList found;
    for (const QString &name : names)
        if (!typed.isEmpty() && name.contains(typed) && !found.contains(name))
            found << name;
    return answer({{"DATA", found.join(QLatin1Char(','))}});
}

// Finds the hotel by its GUID in the table and remembers it for the later steps. An unknown GUID
// leaves the earlier choice as it was, and the file's reply is returned in both cases.
QJsonObject HotelSamples::selectHotel(const QString &funName, const QJsonObject &envelope)
{
    const QJsonObject params = envelope.value("Params").toObject();
    const QString code = text(params.value("CODE"));
    if (!m_searches.contains(code))
        return answer({}, QStringLiteral("0"), kExpired);
    const QJsonArray hotels =
        m_files(QStringLiteral("Select_Hotel_Data"), {}).value("RET").toObject().value("Sys_Hotel_Order").toArray();
    Search &search = m_searches[code];
    for (const QJsonValue &hotel : hotels) {
        if (text(hotel.toObject().value("HO_HG_GUID")) == text(params.value("GUID"))) {
            // The full table row is kept, including the CITYCODE that page removes, because
            // bookedHotel looks the city's name up by it.
            search.hotel = hotel.toObject();
            // Room and plan belong to the hotel chosen before; left in place, they could be looked
            // up in the new hotel's detail.
            search.roomId.clear();
            search.planId.clear();
        }
    }
    return m_files(funName, envelope);
}

QJsonObject HotelSamples::detail(const QString &funName, const QJsonObject &envelope) const
{
    const QString code = text(envelope.value("Params").toObject().value("CODE"));
    if (!m_searches.contains(code))
        return answer({}, QStringLiteral("0"), kExpired);
    QJsonObject reply = m_files(funName, envelope);
    // A refusal from the file goes out as it is, without prices being worked out.
    if (reply.value("FAG").toString() != QLatin1String("1"))
        return reply;
    QJsonObject ret = pricedDetail(code, funName.endsWith(QLatin1String("_Sign")));
    const QJsonObject hotel = m_searches.value(code).hotel;
    // Before a hotel is chosen there is nothing to overwrite, so the hotel fields stay as
    // pricedDetail returned them.
    if (hotel.isEmpty()) {
        reply.insert("RET", ret);
        return reply;
    }
    ret.insert("Hotel_ID", hotel.value("HO_HG_GUID"));
    ret.insert("Hotel_Name", hotel.value("HO_HOTEL_NAME"));
    ret.insert("Hotel_Address", hotel.value("HO_HOTEL_ADDRESS"));
    ret.insert("Hotel_Gread", hotel.value("HO_XGREAD"));
    ret.insert("Hotel_SS", hotel.value("HO_SS1"));
    // The list's picture of the hotel leads its pictures.
    const QString listed = text(hotel.value("HO_IMG_URL"));
    if (!listed.isEmpty()) {
        QStringList pictures = text(ret.value("Hotel_Picture")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Removed before it is put in front, so it appears once: "b,a,c" with "a" listed becomes
        // "a,b,c".
        pictures.removeAll(listed);
        pictures.prepend(listed);
        ret.insert("Hotel_Picture", pictures.join(QLatin1Char(',')));
    }
    reply.insert("RET", ret);
    return reply;
}

// Records the booked room and plan in the Search. A refused booking returns before that and leaves
// the last accepted one in place.
QJsonObject HotelSamples::booking(const QString &funName, const QJsonObject &envelope)
{
    const QJsonObject params = envelope.value("Params").toObject();
    const QString code = text(params.value("CODE"));
    if (!m_searches.contains(code))
        return answer({}, QStringLiteral("0"), kExpired);
    // One plan and one agreement room that the service turns down when booked.
    if (text(params.value("RATEPLANID")) == QLatin1String("RP1004")
        || text(params.value("ROOMID")) == QLatin1String("SR-G3"))
        return answer({{"DATA", "0"}}, QStringLiteral("0"), QStringLiteral("该房型已订完，请选择其他房型"));
    // The fill-in page that follows shows what was booked.
    Search &search = m_searches[code];
    search.roomId = text(params.value("ROOMID"));
    // An agreement booking is found by its room alone, so the plan is emptied; otherwise
    // bookedHotel would name the plan of an earlier ordinary booking.
    search.planId = funName.endsWith(QLatin1String("_Sign")) ? QString() : text(params.value("RATEPLANID"));
    return answer({{"DATA", "1"}});
}

// Detail page, fill-in page and guarantee check all take their prices from here, which keeps them
// in step. Nothing is stored, so a stay changed after the booking also changes the amounts worked
// out later.
QJsonObject HotelSamples::pricedDetail(const QString &code, bool agreement) const
{
    const QString funName =
        agreement ? QStringLiteral("Get_Hotel_And_Room_Data_Sign") : QStringLiteral("Get_Hotel_And_Room_Data");
    const QJsonObject pattern = m_files(funName, {{"Params", QJsonObject{{"CODE", code}}}}).value("RET").toObject();
    const Search search = m_searches.value(code);
    return agreement ? HotelRates::agreementDetail(pattern, search.hotel, search.stay)
                     : HotelRates::ordinaryDetail(pattern, search.hotel, search.stay);
}

// Looks the kept room, and for ordinary hotels the plan, up in a freshly priced detail. The result
// can be empty, and both callers fall back to other values then.
std::optional<HotelRates::Booked> HotelSamples::bookedOf(const QString &code, bool agreement) const
{
    const Search search = m_searches.value(code);
    const QJsonObject detail = pricedDetail(code, agreement);
    return agreement ? HotelRates::agreementBooking(detail, search.roomId)
                     : HotelRates::ordinaryBooking(detail, search.roomId, search.planId);
}

// Starts from the file's reply and overwrites what the search knows: the hotel's fields once one
// is chosen, the stay and prices once a booked room is found. The file's own values remain for the
// rest.
QJsonObject HotelSamples::fillIn(const QString &funName, const QJsonObject &envelope) const
{
    const QString code = text(envelope.value("Params").toObject().value("CODE"));
    if (!m_searches.contains(code))
        return answer({}, QStringLiteral("0"), kExpired);
    QJsonObject reply = m_files(funName, envelope);
    if (reply.value("FAG").toString() != QLatin1String("1"))
        return reply;
    const bool agreement = funName.endsWith(QLatin1String("_Sign"));
    const QJsonObject hotel = m_searches.value(code).hotel;
    QJsonObject ret = reply.value("RET").toObject();
    if (!hotel.isEmpty()) {
        ret.insert("Hotel_Name", hotel.value("HO_HOTEL_NAME"));
        ret.insert("Hotel_Address", hotel.value("HO_HOTEL_ADDRESS"));
        ret.insert("Hotel_Gread", hotel.value("HO_XGREAD"));
        ret.insert("Area", districtOf(text(hotel.value("HO_HOTEL_ADDRESS"))));
    }
    const std::optional<HotelRates::Booked> booked = bookedOf(code, agreement);
    // The test for nights also guards first(), last() and the division for the average below.
    if (booked && !booked->nights.isEmpty()) {
        // The booked room's own nights: the stay, and what one room costs for it.
        const QDate in = booked->nights.first().day;
        // The last night is the day before departure, hence one day more. Nights of 1 and 2 May
        // give a departure on 3 May and a Day_Count of 2; a total of 660 then gives an average of
        // 330. This relies on the nights being in date order.
        const QDate out = booked->nights.last().day.addDays(1);
        const QString format = QStringLiteral("yyyy年MM月dd日");
        const double total = booked->total();
        ret.insert("SDate", in.toString(format));
        ret.insert("EDate", out.toString(format));
        ret.insert("Day_Count", QString::number(in.daysTo(out)));
        ret.insert("Room_Name", booked->roomName);
        ret.insert("BedType", booked->bedType);
        ret.insert("Hotel_ZC", booked->board);
        ret.insert("AverageRate", HotelRates::amount(total / booked->nights.size()));
        ret.insert("Total_Fee", HotelRates::amount(total));
        const QString firstNight = HotelRates::amount(booked->nights.first().price);
        if (agreement) {
            ret.insert("Sys_Hotel_Rooms_Sign", booked->agreementRoom);
            // The guarantee depends on the hotel's grade, so without a chosen hotel the file's
            // guarantee fields are left alone.
            if (!hotel.isEmpty()) {
                const bool card = agreementAsksCard(hotel);
                ret.insert("IS_DB", card ? "1" : "0");
                ret.insert("DB_Price", card ? firstNight : QStringLiteral("0"));
                ret.insert("DB_Content", card ? kAgreementRule : QString());
            }
        } else {
            // For ordinary hotels only the amount is set here; whether a card is needed depends on
            // rooms and arrival, which guaranteeCheck decides.
            ret.insert("DB_Price", firstNight);
        }
    }
    reply.insert("RET", ret);
    return reply;
}

// Decides whether a card is asked and for how much. Agreement hotels go by their grade alone and
// return early; for the others the plan's rule, the number of rooms and the arrival time count.
QJsonObject HotelSamples::guaranteeCheck(const QJsonObject &params) const
{
    // Arrival times are compared as whole texts with these entries, so a new choice on the page
    // has to be added here. "20:00" itself is only in the second list, as it is not yet after
    // 20:00.
    static const QStringList afterEight{"21:00", "22:00", "23:00", "23:59", "次日1点", "次日2点", "次日3点"};
    static const QStringList afterSix = QStringList{"19:00", "20:00"} + afterEight;
    const QString code = text(params.value("CODE"));
    const QJsonObject hotel = m_searches.value(code).hotel;
    const bool agreement = isAgreement(hotel);
    const std::optional<HotelRates::Booked> booked = bookedOf(code, agreement);
    // A missing, zero or negative count is taken as one room, so the fee never drops to nothing.
    const int rooms = qMax(1, text(params.value("ROOM_COUNT")).toInt());
    // The card holds the first night of each room.
    const double firstNight = booked && !booked->nights.isEmpty() ? booked->nights.first().price : 299;
    const QString fee = HotelRates::amount(firstNight * rooms);
    if (agreement) {
        // The agreement page keeps its own rule text; the amount follows the rooms.
        const bool card = agreementAsksCard(hotel);
        return answer({{"Is_DB", card ? "1" : "0"}, {"DB_FEE", card ? fee : QStringLiteral("0")}, {"DB_Content", ""}});
    }
    // A card is asked from three rooms on, for an arrival after 20:00, or
    // after 18:00 where the booked plan says so.
    const QString arrival = text(params.value("E_TIME"));
    const QString planRule = booked ? booked->guaranteeRule : QString();
    // One room arriving at "19:00" needs a card only if the plan has a rule. When the plan's rule
    // and the general one both apply, the plan's text is sent.
    const bool byPlan = !planRule.isEmpty() && afterSix.contains(arrival);
    const bool needed = byPlan || rooms >= 3 || afterEight.contains(arrival);
    if (!needed)
        return answer({{"Is_DB", "0"}, {"DB_FEE", "0"}, {"DB_Content", ""}});
    return answer({{"Is_DB", "1"}, {"DB_FEE", fee}, {"DB_Content", byPlan ? planRule : kLateRule}});
}

QJsonObject HotelSamples::cache(const QString &funName, const QJsonObject &params)
{
    const QString code = text(params.value("CODE"));
    if (!m_searches.contains(code))
        return answer({}, QStringLiteral("0"), kExpired);
    // Nothing here needs the card itself: its number is kept masked, its code not at all.
    QJsonObject order = params;
    order.remove("DB_CCV");
    const QString card = text(params.value("DB_CARD_NO"));
    // The count of stars is kept from going below zero for short numbers. A number of 16 digits
    // becomes twelve stars and its last four digits.
    if (!card.isEmpty())
        order.insert("DB_CARD_NO", QString(qMax(qsizetype(0), card.size() - 4), QLatin1Char('*')) + card.right(4));
    // Stored under the search code, not under the "HC" code returned, so a later order for the
    // same search replaces this one, whether ordinary or agreement.
    m_caches.insert(code, Cache{funName.endsWith(QLatin1String("_Sign")), order});
    return answer({{"DATA", QStringLiteral("HC%1").arg(m_next++, 6, 10, QLatin1Char('0'))}});
}

// The kind has to match as well: if the last order cached under the code came from the agreement
// page, asking for an ordinary one gives nothing.
std::optional<QJsonObject> HotelSamples::cachedOrder(const QString &code, bool agreement) const
{
    const auto found = m_caches.constFind(code);
    if (found == m_caches.cend() || found->agreement != agreement)
        return std::nullopt;
    return found->order;
}

// Turns the kept city code back into a name through the hotel-city table, the reverse of the
// lookup for "Get_Districts_Data". An unknown code works on a default Search, which has no room,
// plan or nature.
QJsonObject HotelSamples::bookedHotel(const QString &code) const
{
    const Search search = m_searches.value(code);
    QString city;
    const QString cityCode = text(search.hotel.value("CITYCODE"));
    for (const QJsonValue &entry :
         m_files(QStringLiteral("Hotel_City"), {}).value("RET").toObject().value("SYS_HOTEL_GEOLIST").toArray())
        if (text(entry.toObject().value("CITYCODE")) == cityCode)
            city = text(entry.toObject().value("BASENAME"));
    return {{"HO_HG_GUID", text(search.hotel.value("HO_HG_GUID"))},
            {"HO_HG_ID", text(search.hotel.value("HO_HG_ID"))},
            {"HO_ROOM_ID", search.roomId},
            {"HO_PRODUCT_ID", search.planId},
            {"HO_CITY_NAME", city},
            {"HO_G_OR_S", search.nature}};
}

// Only the exact paths listed get a page; the caller can tell the rest by the empty optional.
std::optional<QByteArray> HotelSamples::webPage(const QUrl &url)
{
    static const QStringList pages{"/BizFunction/Hotel/Map/Html/Map.htm", "/BizFunction/Hotel/Map/Html/MapEx.htm",
                                   "/BizFunction/Hotel/Common/Html/Hotel_Detail.aspx"};
    const QString path = url.path();
    if (!pages.contains(path))
        return std::nullopt;
    const QString title = path.endsWith(QLatin1String("MapEx.htm")) ? QStringLiteral("全景图")
        : path.endsWith(QLatin1String("Map.htm"))                   ? QStringLiteral("地图")
                                                                    : QStringLiteral("酒店详情");
    QString rows;
    // Names and values are fully decoded for reading, so they can contain characters such as "<"
    // and have to be escaped before they enter the markup.
    const QList<std::pair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto &[key, value] : items)
        rows += QStringLiteral("<li>%1 = %2</li>").arg(key.toHtmlEscaped(), value.toHtmlEscaped());
    // The three texts are filled in by one arg call. Chained calls would search the inserted text
    // again and replace a "%3" that came from the query.
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width\"><title>%1</title></head>"
                          "<body><h2>%1</h2><p style=\"overflow-wrap:anywhere\">%2</p><ul>%3</ul></body></html>")
        .arg(title, path.toHtmlEscaped(), rows)
        .toUtf8();
}
