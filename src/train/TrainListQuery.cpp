/*
 * Keeps the state from which each train list request is built and turns user choices into the
 * service's codes. The mode picks the dictionary to send: the plain one, the screening one after a
 * confirmed filter, or the dated one once a filtered list changes day. Day moves and sort presses
 * write to more than one dictionary, so that a later change of mode still finds current values.
 * The code file links queries: a reply's code is stored there and read back for the next filtered
 * request.
 */
#include "TrainListQuery.h"

#include "ui/FlightDate.h"

#include "platform/Documents.h"

namespace train {

using ui::FlightDate;

const QString TrainListQuery::CodeFile = QStringLiteral("trainStrCode.sql");
const QString TrainListQuery::BeforeToday = QStringLiteral("无法选择当前日期的前一天数据");

namespace {

// Works on its own copy, so the stored dictionaries never gain a CODE entry. If the file gives no
// text, the key is left out.
QJsonObject withCode(QJsonObject params)
{
    if (const auto code = platform::Documents::readText(TrainListQuery::CodeFile))
        params.insert("CODE", *code);
    return params;
}

} // namespace

QString TrainListQuery::savedCode()
{
    return platform::Documents::readText(CodeFile).value_or(QStringLiteral(""));
}

void TrainListQuery::start(const QJsonObject &parameterDict, const QDate &day)
{
    m_parameterDict = parameterDict;
    m_day = day;
}

QString TrainListQuery::dayTitle() const
{
    return FlightDate::longText(m_day).mid(5) + QLatin1Char(' ') + FlightDate::weekdayOf(m_day);
}

QJsonObject TrainListQuery::params() const
{
    switch (m_mode) {
    case ListMode::Filtered:
        return withCode(m_screeningDict);
    case ListMode::FilteredOnDate:
        return withCode(m_screenDateDic);
    case ListMode::Plain:
        break;
    }
    return m_parameterDict;
}

// A reply without a code leaves the file as it is, so the code kept before stays in use.
void TrainListQuery::keepCode(const std::optional<QString> &code)
{
    if (code)
        platform::Documents::writeText(CodeFile, *code);
}

std::optional<QString> TrainListQuery::previousDay(const QDate &today)
{
    // Today and earlier days are refused with the state untouched: if today is the 10th, a list on
    // the 11th moves to the 10th and the next press gets the message.
    if (m_day <= today)
        return BeforeToday;
    moveTo(m_day.addDays(-1), true);
    return std::nullopt;
}

void TrainListQuery::nextDay()
{
    moveTo(m_day.addDays(1), true);
}

void TrainListQuery::takeCalendarDay(const QDate &day)
{
    moveTo(day, false);
}

void TrainListQuery::moveTo(const QDate &day, bool fromDayButtons)
{
    // A filtered list keeps its filter on the new day; screeningDict's sort
    // code is not the other dictionaries', so "Desc" stays behind.
    const bool carryFilter = m_mode == ListMode::Filtered || (!fromDayButtons && m_mode == ListMode::FilteredOnDate);
    // In FilteredOnDate the filter keys have been copied already, and confirmFilter, which alone
    // changes them, also leaves that mode. The day buttons therefore need no second copy.
    if (carryFilter) {
        for (auto it = m_screeningDict.begin(); it != m_screeningDict.end(); ++it) {
            if (it.key() != QLatin1String("Desc"))
                m_screenDateDic.insert(it.key(), it.value());
        }
        m_mode = ListMode::FilteredOnDate;
    }
    m_day = day;
    const QString date = FlightDate::shortText(day);
    // Written in each mode, so a list that later drops its filter still asks for the day on show.
    m_parameterDict.insert("DATE", date);
    m_screenDateDic.insert("DATE", date);
}

// One order has two spellings: price upwards is "3" in the screening dictionary but "1" with type
// "4" in the other two.
void TrainListQuery::setSort(const QString &screeningDesc, const QString &desc, const QString &descType)
{
    m_screeningDict.insert("Desc", screeningDesc);
    for (QJsonObject *params : {&m_parameterDict, &m_screenDateDic}) {
        params->insert("Desc", desc);
        params->insert("DescType", descType);
    }
}

// The state starts at 3, so the first press sends "2" and shows the down icon, the second sends
// "1" and shows up.
QString TrainListQuery::pressTimeSort()
{
    if (m_timeState == 3) {
        setSort("2", "2", "2");
        m_timeState = 2;
        return QStringLiteral("ico_date_soft_down");
    }
    setSort("1", "1", "2");
    m_timeState = 3;
    return QStringLiteral("ico_date_soft_up");
}

// The state starts at 1, so the first press sorts up; after that it alternates between 3 and 2. A
// press on the time button leaves it alone.
QString TrainListQuery::pressPriceSort()
{
    if (m_priceState != 3) {
        setSort("3", "1", "4");
        m_priceState = 3;
        return QStringLiteral("ico_price_soft_up");
    }
    setSort("4", "2", "4");
    m_priceState = 2;
    return QStringLiteral("ico_price_soft_down");
}

// An empty text drops the codes gathered before it, and a text outside the four ranges, such as
// "不限", is skipped. "06:00-12:00" and "18:00-24:00" give "2,4".
QString TrainListQuery::rangeCodes(const QStringList &texts)
{
    static const QStringList ranges{"00:00-06:00", "06:00-12:00", "12:00-18:00", "18:00-24:00"};
    QStringList codes;
    for (const QString &text : texts) {
        if (text.isEmpty())
            codes.clear();
        else if (ranges.contains(text))
            codes << QString::number(ranges.indexOf(text) + 1);
    }
    return codes.join(QLatin1Char(','));
}

// A text without an entry is sent unchanged: "D-动车" and "K-快速" give "动车,快速".
QString TrainListQuery::typeCodes(const QStringList &texts)
{
    static const QHash<QString, QString> codes{
        {"不限", "-1"},     {"GC-高铁/城际", "高铁/城际"},
        {"D-动车", "动车"}, {"Z-直达", "直达"},
        {"T-特快", "特快"}, {"K-快速", "快速"},
        {"其他", "其他"},
    };
    QStringList out;
    for (const QString &text : texts)
        out << codes.value(text, text);
    return out.join(QLatin1Char(','));
}

void TrainListQuery::confirmFilter(const QStringList &starts, const QStringList &ends, const QStringList &types)
{
    m_filtered = !starts.isEmpty() || !ends.isEmpty() || !types.isEmpty();
    m_screeningDict.insert("S_TIME", rangeCodes(starts));
    m_screeningDict.insert("E_TIME", rangeCodes(ends));
    m_screeningDict.insert("TYPE", typeCodes(types));
    // Also replaces FilteredOnDate, so the next day move copies the new choices.
    m_mode = m_filtered ? ListMode::Filtered : ListMode::Plain;
}

} // namespace train
