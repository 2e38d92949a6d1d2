#pragma once

#include "AP_SearchControllerModel.h"

#include <QList>
#include <QString>
#include <QUrl>

// The texts of one flight row, made without widgets.
struct FlightRowTexts
{
    QString startTime;
    QString endTime;
    QString startAirport;
    QString endAirport;
    QString seats;
    QString discount;
    QString duration;
    QString price;
    QString line;
    QUrl logo;
    bool stops = false;
};

// The flights a list shows, one per table section: records to row texts and
// heights for the table's data source. Out-of-range sections give nothing.
class FlightListRows
{
public:
    void replace(QList<AP_SearchControllerModel> records) { m_records = std::move(records); }
    void clear() { m_records.clear(); }
    int count() const { return int(m_records.size()); }
    bool isEmpty() const { return m_records.isEmpty(); }
    const QList<AP_SearchControllerModel> &records() const { return m_records; }
    const AP_SearchControllerModel *record(int section) const;

    static FlightRowTexts textsOf(const AP_SearchControllerModel &model);
    // "/Images/Img/Air/<code>.png" under the service, the code percent-encoded.
    static QUrl logoUrl(const QString &airlineCode);

    // Heights for a screen H points high.
    static qreal rowHeight(int H) { return H * 92.0 / 667; }
    static qreal headerHeight(int section, int H) { return (H - 64) * (section == 0 ? 5.0 : 2.5) / 603; }
    static qreal footerHeight(int H) { return (H - 64) * 2.5 / 603; }

private:
    QList<AP_SearchControllerModel> m_records;
};
