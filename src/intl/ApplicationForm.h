#pragma once

#include "RouteForm.h"
#include "Sys_InternationalApply.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The whole state of the application form without its widgets: the route,
// the applicant, the travellers and the itinerary, and the application and
// its travellers as "Add_Order_Data" sends them.
//
// The signed-in user is at first both the applicant and the first traveller:
// an edit of that traveller shows in the applicant too, until the applicant
// page hands back a dictionary of its own.
namespace intl {

class ApplicationForm
{
public:
    explicit ApplicationForm(const QDate &today);

    RouteForm route;

    const QJsonObject &applicant() const { return m_applicant; }
    const QList<QJsonObject> &travellers() const { return m_travellers; }
    const QString &itinerary() const { return m_itinerary; }

    // The applicant and first traveller from "Get_User".
    void signIn(const QJsonObject &user);
    // The look-up's answer: see mergeLookUp.
    void takeLookUp(const QJsonArray &returned);
    void addTraveller(const QJsonObject &traveller);
    void editTraveller(int row, const QJsonObject &traveller);
    void removeTraveller(int row);
    // From now on the applicant is apart from the first traveller.
    void takeApplicant(const QJsonObject &applicant);
    // An empty text changes nothing; false then.
    bool takeItinerary(const QString &text);

    Sys_InternationalApply application() const;
    QJsonArray passengers() const;

private:
    bool validRow(int row) const { return row >= 0 && row < m_travellers.size(); }

    QJsonObject m_applicant;
    QList<QJsonObject> m_travellers;
    QString m_itinerary; // "IA_CONTENT"
    // The traveller row that is the applicant's own dictionary; -1 once they part.
    int m_applicantRow = -1;
};

} // namespace intl
