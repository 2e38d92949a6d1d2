#pragma once

#include <QHash>
#include <QObject>

namespace net {
class Reply;
class ReplyList;
}

namespace app {

// The six city tables the pickers and search forms read from Documents.
// Their requests are the application's, not a page's: a table that arrives
// is written and indexed whatever page shows by then, so a picker opened
// after it shows it. A request is under way until its handler is let go;
// one let go unanswered (a session end gives up every exchange) is asked
// again, as the table is the app's data, not the session's. A failed
// request writes nothing.
class CityTables : public QObject
{
    Q_OBJECT
public:
    enum class Table { Domestic, Hotel, Train, International, HotInternational, HotDomestic };
    // Whether a table is asked for while a request for it is under way.
    enum class Repeat { Always, UnlessUnderWay };

    explicit CityTables(QObject *parent = nullptr);
    ~CityTables() override;

    // "Get_City", and the writing of its table to "CityData.sql".
    void keepCityData(Repeat repeat = Repeat::Always);
    void keepCity(const net::ReplyList &cities);
    void hotelCity_Name(Repeat repeat = Repeat::Always);
    void trainCityrequest(Repeat repeat = Repeat::Always);
    void internationalRquest(Repeat repeat = Repeat::Always);
    void HotCityInternationalRquest(Repeat repeat = Repeat::Always);
    void domesticRquest(Repeat repeat = Repeat::Always);

private:
    struct Flight;
    void ask(Table table, Repeat repeat);
    void take(Table table, const net::Reply &reply);
    void landed(Table table, bool answered);

    QHash<Table, int> m_underWay;
};

} // namespace app
