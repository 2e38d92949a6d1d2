/*
 * Holds a filter form's answers as one text per row key, driven by a Config that lists the rows
 * and the rules. The constructor fills in the fresh defaults, open can lay an earlier filter over
 * them, and the choose methods and setText replace single values. Values are kept as the form
 * shows them: confirm turns them into what is sent, with city codes and empty texts where the
 * Config asks for them, and open turns them back. A change to one of these two therefore needs its
 * counterpart in the other.
 */
#include "OrderFilterForm.h"

#include "OrderDates.h"

#include "platform/Documents.h"

#include <QVariantMap>

namespace {

using Row = OrderFilterForm::Row;
using Kind = OrderFilterForm::Row::Kind;

// Both the text a blank row shows and the mark that it has no value: showsPlaceholder, chooseDate
// and confirm compare against it, so they must keep using this one constant.
const QString Choose = QStringLiteral("请选择");
const QString All = QStringLiteral("全部");

struct City
{
    const char *name;
    const char *code;
};

// The eleven cities every build knows.
const City BuiltInCities[] = {{"北京", "PEK"}, {"上海", "SHA"}, {"广州", "CAN"}, {"深圳", "SZX"},
                              {"武汉", "WUH"}, {"天津", "TSN"}, {"西安", "XIY"}, {"南京", "NKG"},
                              {"杭州", "HGH"}, {"成都", "CTU"}, {"重庆", "CKG"}};

QList<QPair<QString, QString>> domesticCities()
{
    QList<QPair<QString, QString>> cities;
    // Without a readable table the list is empty, and the lookups fall through to the built-in
    // cities.
    const std::optional<QVariantList> table = platform::Documents::readArray(QStringLiteral("CityData.sql"));
    if (!table)
        return cities;
    for (const QVariant &entry : *table) {
        const QVariantMap city = entry.toMap();
        cities.append(
            {city.value(QStringLiteral("CY_NAME")).toString(), city.value(QStringLiteral("CY_CODE")).toString()});
    }
    return cities;
}

Row date(const QString &title, const QString &icon, const QString &key, int pair, bool start, const QString &fresh)
{
    Row row;
    row.kind = Kind::Date;
    row.title = title;
    row.icon = icon;
    row.key = key;
    // Two date rows with the same nonzero number limit each other in chooseDate, and pairStart
    // tells which of them is the earlier end.
    row.pair = pair;
    row.pairStart = start;
    row.freshDefault = fresh;
    return row;
}

// freshDefault stays empty, so clear leaves the field without text.
Row text(const QString &title, const QString &icon, const QString &key, bool ascii = false)
{
    Row row;
    row.kind = Kind::Text;
    row.title = title;
    row.icon = icon;
    row.key = key;
    row.ascii = ascii;
    return row;
}

Row city(const QString &title, const QString &icon, const QString &key)
{
    Row row;
    row.kind = Kind::City;
    row.title = title;
    row.icon = icon;
    row.key = key;
    row.freshDefault = Choose;
    return row;
}

Row choice(const QString &title, const QString &icon, const QString &key, const QString &popTitle,
           const QStringList &choices, const QString &blank)
{
    Row row;
    row.kind = Kind::Choice;
    row.title = title;
    row.icon = icon;
    row.key = key;
    row.choiceTitle = popTitle;
    row.choices = choices;
    // Serves twice: as the value of a fresh form, and as what open shows when the stored value is
    // empty.
    row.blank = blank;
    row.freshDefault = blank;
    return row;
}

// The flight and train forms differ only in a few names and lists.
OrderFilterForm::Config tripForm(bool flights)
{
    OrderFilterForm::Config c;
    c.title = flights ? QStringLiteral("订单筛选") : QStringLiteral("火车票订单筛选");
    const QString passenger = flights ? QStringLiteral("乘机人") : QStringLiteral("乘车人");
    // The keys that differ between the two forms are named once here, as the sections and keyOrder
    // must both use the same ones.
    const QString number = flights ? QStringLiteral("SAIL_F_NO") : QStringLiteral("C_NO");
    const QString from = flights ? QStringLiteral("SAIL_S_CITY") : QStringLiteral("S_CITY");
    const QString to = flights ? QStringLiteral("SAIL_E_CITY") : QStringLiteral("E_CITY");
    // The first pair starts out as the last 180 days, the second blank. The default dates are
    // worked out when the Config is built, and clear puts those same texts back.
    c.sections = {
        {QStringLiteral("      按订单日期筛选"),
         {date(QStringLiteral("开始时间"), QStringLiteral("icon_screentime_end"), QStringLiteral("S_DATE"), 1, true,
               orders::halfYearAgoText()),
          date(QStringLiteral("截止时间"), QStringLiteral("icon_screentime_start"), QStringLiteral("E_DATE"), 1, false,
               orders::todayText())}},
        {flights ? QStringLiteral("      按航班日期筛选") : QStringLiteral("      按行程日期筛选"),
         {date(QStringLiteral("开始时间"), QStringLiteral("icon_screentime_end"), QStringLiteral("SAIL_S_DATE"), 2,
               true, Choose),
          date(QStringLiteral("截止时间"), QStringLiteral("icon_screentime_start"), QStringLiteral("SAIL_E_DATE"), 2,
               false, Choose)}},
        {QStringLiteral("      按%1筛选").arg(passenger),
         {text(passenger, QStringLiteral("icon_screenvisitor"), QStringLiteral("PE_NAME"))}},
        {QStringLiteral("      按行程筛选"),
         {city(QStringLiteral("出发城市"), QStringLiteral("icon_screendestination_end-0"), from),
          city(QStringLiteral("到达城市"), QStringLiteral("icon_screendestination_start"), to)}},
        {flights ? QStringLiteral("      按航班号筛选") : QStringLiteral("      按车次筛选"),
         {text(flights ? QStringLiteral("航班号") : QStringLiteral("车次"), QStringLiteral("icon_screenairline"),
               number, true)}},
        {QStringLiteral("      按订单状态筛选"),
         {choice(QStringLiteral("订单状态"), QStringLiteral("ico_screenorder"), QStringLiteral("ORDER_STATES"),
                 QStringLiteral("选择订单状态"),
                 flights ? QStringList{All, "无效", "原始", "已出票", "NoShow"}
                         : QStringList{All, "原始订单", "待出票", "已出票", "出票失败", "无效订单"},
                 All)}},
        {QStringLiteral("      按审批状态筛选"),
         {choice(QStringLiteral("审批状态"), QStringLiteral("ico_screenapproval"), QStringLiteral("ORDER_CHECK_STATES"),
                 QStringLiteral("选择审批状态"),
                 flights ? QStringList{All, "未审批", "否决", "通过", "无需审批"}
                         : QStringList{All, "未审批", "否决", "通过"},
                 All)}},
    };
    // Each key here must belong to a row above, because confirm uses the row it looks up without
    // testing for null. A row whose key is left out would be shown but not sent.
    c.keyOrder = {"S_DATE", "E_DATE", "SAIL_S_DATE",  "SAIL_E_DATE",       "PE_NAME", number,
                  from,     to,       "ORDER_STATES", "ORDER_CHECK_STATES"};
    c.cityCodes = flights;
    c.allMeansNothing = true;
    c.rangeCheck = true;
    c.keyboardHandling = flights;
    return c;
}

} // namespace

OrderFilterForm::Config OrderFilterForm::flights()
{
    return tripForm(true);
}

OrderFilterForm::Config OrderFilterForm::trains()
{
    return tripForm(false);
}

OrderFilterForm::Config OrderFilterForm::hotels()
{
    Config c;
    c.title = QStringLiteral("酒店订单筛选");
    // Pair 0 means the date has no partner, so no range applies to it.
    Row checkIn =
        date(QStringLiteral("入住日期"), QStringLiteral("icon_ruzhuriqi"), QStringLiteral("IN_DATE"), 0, false, Choose);
    c.sections = {
        {QStringLiteral("      按订单号筛选"),
         {text(QStringLiteral("订单号"), QStringLiteral("icon_ordernnum"), "ORDER_ID")}},
        {QStringLiteral("      按入住人筛选"),
         {text(QStringLiteral("入住人"), QStringLiteral("icon_screenvisitor"), "IN_NAME")}},
        {QStringLiteral("      按入住日期筛选"), {checkIn}},
        {QStringLiteral("      按城市筛选"),
         {city(QStringLiteral("入住城市"), QStringLiteral("icon_hotelcity"), QStringLiteral("CITY_NAME"))}},
        {QStringLiteral("      按酒店名称筛选"),
         {text(QStringLiteral("酒店名称"), QStringLiteral("icon_hotelname"), "HOTEL_NAME")}},
        {QStringLiteral("      按订单状态筛选"),
         {choice(QStringLiteral("订单状态"), QStringLiteral("ico_screenorder"), QStringLiteral("ORDER_STATES"),
                 QStringLiteral("选择订单状态"),
                 {All, "新单", "未确认", "已确认", "No Show", "入住中", "正常离店", "已取消", "满房"}, Choose)}},
        {QStringLiteral("      按审批状态筛选"),
         {choice(QStringLiteral("审批状态"), QStringLiteral("ico_screenapproval"), QStringLiteral("ORDER_CHECK_STATES"),
                 QStringLiteral("选择审批状态"), {All, "未审批", "否决", "通过", "无需审批"}, Choose)}},
    };
    // allMeansNothing stays false here, so a chosen \"全部\" is sent as that text, while an
    // untouched choice row, showing \"请选择\", is sent empty.
    c.keyOrder = {"ORDER_ID", "IN_NAME", "IN_DATE", "CITY_NAME", "HOTEL_NAME", "ORDER_STATES", "ORDER_CHECK_STATES"};
    return c;
}

OrderFilterForm::OrderFilterForm(Config config)
    : m_config(std::move(config))
{
    clear();
}

// The pointer leads into m_config and must not outlive the form. An unknown key gives null.
const OrderFilterForm::Row *OrderFilterForm::row(const QString &key) const
{
    for (const Section &section : m_config.sections)
        for (const Row &r : section.rows)
            if (r.key == key)
                return &r;
    return nullptr;
}

bool OrderFilterForm::showsPlaceholder(const QString &key) const
{
    const Row *r = row(key);
    // Text rows are left out, so a user who types these very words is not shown a blank marker. A
    // choice row whose blank is \"全部\" does not count as blank either.
    return r && r->kind != Kind::Text && value(key) == Choose;
}

void OrderFilterForm::clear()
{
    m_values.clear();
    for (const Section &section : m_config.sections)
        for (const Row &r : section.rows)
            m_values.insert(r.key, r.freshDefault);
}

void OrderFilterForm::open(const QJsonObject &dict, const QString &str)
{
    // Comes first, so nothing from an earlier use of the form remains when there is no filter to
    // restore.
    clear();
    if (str != QStringLiteral("筛选过"))
        return;
    for (const Section &section : m_config.sections) {
        for (const Row &r : section.rows) {
            // A missing key or a value that is not a text reads as empty. The row then shows its
            // blank and not its fresh default, so an empty start date does not come back as the
            // day 180 days ago.
            const QString stored = dict.value(r.key).toString();
            // The order of the cases matters: text is restored even when empty, and emptiness is
            // settled before a city code is looked up. A code that no table knows shows as
            // \"请选择\".
            if (r.kind == Kind::Text)
                m_values[r.key] = stored;
            else if (stored.isEmpty())
                m_values[r.key] = r.blank;
            else if (r.kind == Kind::City && m_config.cityCodes)
                m_values[r.key] = cityName(stored).isEmpty() ? Choose : cityName(stored);
            else
                m_values[r.key] = stored;
        }
    }
}

bool OrderFilterForm::chooseDate(const QString &key, const QString &date)
{
    const Row *r = row(key);
    if (!r || r->kind != Kind::Date)
        return false;
    // Dates are compared as texts, which gives calendar order only because they are written
    // yyyy-MM-dd. Equal dates pass on both sides, so a range may be a single day.
    if (m_config.rangeCheck && r->pair != 0) {
        QString other;
        for (const Section &section : m_config.sections)
            for (const Row &o : section.rows)
                if (o.kind == Kind::Date && o.pair == r->pair && o.key != key)
                    other = value(o.key);
        // Every date sorts below "请选择": a start is never refused while its end is blank.
        if (r->pairStart && date > other)
            return false;
        // In the second pair the start may still be blank. Without this exception its marker would
        // sort above any date and every end would be refused.
        if (!r->pairStart && !(r->pair == 2 && other == Choose) && date < other)
            return false;
    }
    m_values[key] = date;
    return true;
}

void OrderFilterForm::chooseCity(const QString &key, const QString &name)
{
    // Keeps the shown name; a form with city codes translates it in confirm. The key is not
    // checked, but confirm reads only the keys in keyOrder, so a value under another key is not
    // sent.
    m_values[key] = name;
}

void OrderFilterForm::chooseChoice(const QString &key, const QString &text)
{
    m_values[key] = text;
}

void OrderFilterForm::setText(const QString &key, const QString &text)
{
    m_values[key] = text;
}

QJsonObject OrderFilterForm::confirm() const
{
    QJsonObject filter;
    for (const QString &key : m_config.keyOrder) {
        const Row *r = row(key);
        QString v = value(key);
        // The blank marker is tested first, so it is not looked up as a city. In the flight form
        // \"北京\" goes out as its code and \"全部\" as an empty text; the train form sends the city's
        // name unchanged.
        if (r->kind != Kind::Text && v == Choose)
            v.clear();
        else if (r->kind == Kind::City && m_config.cityCodes)
            v = cityCode(v);
        else if (r->kind == Kind::Choice && m_config.allMeansNothing && v == All)
            v.clear();
        filter.insert(key, v);
    }
    return filter;
}

QString OrderFilterForm::cityCode(const QString &name)
{
    // The domestic table is asked first, so its code wins where both tables have the name. The
    // match is exact.
    for (const auto &[cityName, code] : domesticCities())
        if (cityName == name)
            return code;
    for (const City &c : BuiltInCities)
        if (name == QString::fromUtf8(c.name))
            return QString::fromLatin1(c.code);
    return QString(); // a name no table knows goes out as no condition
}

// The reverse of cityCode, with the same order of tables, so that open can show the names of codes
// confirm has sent. An unknown code gives an empty text.
QString OrderFilterForm::cityName(const QString &code)
{
    for (const auto &[name, cityCode] : domesticCities())
        if (cityCode == code)
            return name;
    for (const City &c : BuiltInCities)
        if (code == QLatin1String(c.code))
            return QString::fromUtf8(c.name);
    return QString();
}
