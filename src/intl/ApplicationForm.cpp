/*
 * Keeps the form's state consistent while its pages hand back edits, then flattens it for sending.
 * The applicant is a separate copy of a dictionary, and m_applicantRow links it to a traveller:
 * while that is 0 or more, an edit of the row is written to both. Methods that merge or shorten
 * the list set the index anew. application() reads the route, the itinerary and the applicant;
 * passengers() reads the travellers.
 */
#include "ApplicationForm.h"

#include "IntlRequests.h"
#include "TravellerList.h"

namespace intl {

ApplicationForm::ApplicationForm(const QDate &today)
    : route(today)
{
}

void ApplicationForm::signIn(const QJsonObject &user)
{
    m_applicant = user;
    m_travellers.append(user);
    // The user was just appended, so the linked row is the last one: 0 on a list that was empty.
    m_applicantRow = int(m_travellers.size()) - 1;
}

void ApplicationForm::takeLookUp(const QJsonArray &returned)
{
    // Once parted, the two stay parted even if the look-up returns an equal dictionary. indexOf
    // compares by content and gives -1 when nothing matches.
    const bool shared = m_applicantRow >= 0;
    m_travellers = mergeLookUp(m_travellers, returned);
    // The applicant stays one with a traveller only while the look-up kept that dictionary.
    m_applicantRow = shared ? int(m_travellers.indexOf(m_applicant)) : -1;
}

void ApplicationForm::addTraveller(const QJsonObject &traveller)
{
    m_travellers.append(traveller);
}

void ApplicationForm::editTraveller(int row, const QJsonObject &traveller)
{
    if (!validRow(row))
        return;
    m_travellers[row] = traveller;
    if (row == m_applicantRow)
        m_applicant = traveller;
}

void ApplicationForm::removeTraveller(int row)
{
    if (!validRow(row))
        return;
    m_travellers.removeAt(row);
    // With the applicant at row 2, removing row 0 moves the link to 1. Removing row 2 ends the
    // link, but m_applicant keeps its values.
    if (row == m_applicantRow)
        m_applicantRow = -1;
    else if (row < m_applicantRow)
        --m_applicantRow;
}

void ApplicationForm::takeApplicant(const QJsonObject &applicant)
{
    m_applicant = applicant;
    m_applicantRow = -1;
}

bool ApplicationForm::takeItinerary(const QString &text)
{
    if (text.isEmpty())
        return false;
    m_itinerary = text;
    return true;
}

Sys_InternationalApply ApplicationForm::application() const
{
    Sys_InternationalApply apply;
    apply.IA_AIRTYPE = route.returnTrip ? QStringLiteral("2") : QStringLiteral("1");
    apply.IA_SCITYCODE = route.fromCode;
    apply.IA_SCITYNAME = route.fromName;
    apply.IA_ECITYCODE = route.toCode;
    apply.IA_ECITYNAME = route.toName;
    apply.IA_SDATE = route.departureText();
    apply.IA_EDATE = route.backText();
    apply.IA_CONTENT = m_itinerary;
    // A key that is missing or holds no string reads as an empty text.
    const auto text = [this](const char *key) { return m_applicant.value(QLatin1StringView(key)).toString(); };
    apply.IA_LINKNAME = text("IP_PENAME");
    apply.IA_LINKPHONE = text("user_Phone");
    apply.IA_LINKTEL = text("user_tel");
    apply.IA_LINKEMAIL = text("user_email");
    apply.IA_LINKYJ = text("user_YB");
    apply.IA_LINKAD = text("user_TX");
    apply.IA_LINKCONTENT = text("user_other");
    apply.IA_SEATE = route.cabinCode();
    return apply;
}

QJsonArray ApplicationForm::passengers() const
{
    QJsonArray out;
    for (const QJsonObject &traveller : m_travellers)
        out.append(passengerOnWire(traveller));
    return out;
}

} // namespace intl
