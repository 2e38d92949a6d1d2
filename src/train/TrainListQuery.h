#pragma once

#include "TrainRequests.h"

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The train list's query without its widgets: the mode, the three Params
// dictionaries, the day, the sort states and the query code file.
namespace train {

class TrainListQuery
{
public:
    static const QString CodeFile;    // "trainStrCode.sql"
    static const QString BeforeToday; // "无法选择当前日期的前一天数据"

    // The search page's Params and day.
    void start(const QJsonObject &parameterDict, const QDate &day);

    ListMode mode() const { return m_mode; }
    QDate day() const { return m_day; }
    // "MM月dd日 周一": the date button's title.
    QString dayTitle() const;

    // What the current mode sends. The filtered dictionaries take the code
    // file's text at each send, as the service issues a new code per query.
    QString operationName() const { return listOperationName(m_mode); }
    QJsonObject params() const;

    // A number per query: only the reply of the latest one counts.
    int begin() { return ++m_sent; }
    bool isLatest(int query) const { return query == m_sent; }
    // A reply's code replaces the file's text.
    static void keepCode(const std::optional<QString> &code);
    // The code the booking pages send: the last one kept, "" without one.
    static QString savedCode();

    // --- days: calendar days, so no time zone change makes one stick or skip
    // The message that refuses the day before today.
    std::optional<QString> previousDay(const QDate &today);
    void nextDay();
    void takeCalendarDay(const QDate &day);

    // --- sort: the icon each press shows
    QString pressTimeSort();
    QString pressPriceSort();

    // --- filter: codes of the confirmed choices; the mode follows them alone
    // (whether the panel's reset was used on the way does not count).
    void confirmFilter(const QStringList &starts, const QStringList &ends, const QStringList &types);
    bool isFiltered() const { return m_filtered; }

    const QJsonObject &parameterDict() const { return m_parameterDict; }
    const QJsonObject &screeningDict() const { return m_screeningDict; }
    const QJsonObject &screenDateDic() const { return m_screenDateDic; }

    static QString rangeCodes(const QStringList &texts);
    static QString typeCodes(const QStringList &texts);

private:
    void moveTo(const QDate &day, bool fromDayButtons);
    void setSort(const QString &screeningDesc, const QString &desc, const QString &descType);

    ListMode m_mode = ListMode::Plain;
    QDate m_day;
    QJsonObject m_parameterDict;
    QJsonObject m_screeningDict{{"S_TIME", ""}, {"E_TIME", ""}, {"TYPE", ""}, {"Desc", "1"}};
    QJsonObject m_screenDateDic{{"S_TIME", ""}, {"E_TIME", ""}, {"TYPE", "-1"}, {"Desc", "1"}, {"DescType", "2"}};
    int m_timeState = 3;  // 3: next press sorts down, 2: up
    int m_priceState = 1; // 1, 2: next press sorts up, 3: down
    bool m_filtered = false;
    int m_sent = 0;
};

} // namespace train
