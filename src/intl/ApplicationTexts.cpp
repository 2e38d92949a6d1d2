/*
 * Turns a stored application and its travellers into the lines, cards, form rows and dictionaries
 * that pages show. The functions keep no state, so a result depends on the arguments alone. The
 * flight lines read their day through shownDay(), and an unreadable date empties the whole line.
 * applicationCard() combines the small text helpers, while contactOf() and travellerOf() rebuild
 * the keyed dictionaries from the record's fields.
 */
#include "ApplicationTexts.h"

#include "ui/DatePoor.h"

#include <QDate>
#include <QDateTime>

namespace intl {

bool isReturn(const Sys_InternationalApply &apply)
{
    return apply.IA_AIRTYPE == QStringLiteral("2");
}

// An empty or unknown type counts as a return here, but as one way in isReturn().
bool submittedIsReturn(const Sys_InternationalApply &apply)
{
    return apply.IA_AIRTYPE != QStringLiteral("1");
}

// "2024-05-06 00:00:00" gives "06/05/2024". "2024-5-6" has 8 characters and gives an empty text,
// as does "2024-13-01", which is long enough but no real day.
QString shownDay(const QString &field)
{
    if (field.size() < 10)
        return {};
    const QDate day = QDate::fromString(field.left(10), QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

namespace {

QString flightLine(const QString &dateField, const QString &from, const QString &to)
{
    const QString day = shownDay(dateField);
    // The three values go in with one arg() call, so a "%1" inside a city name would not be taken
    // for a placeholder.
    return day.isEmpty() ? QString() : QStringLiteral("%1  %2 -- %3").arg(day, from, to);
}

booking::FormRow valueRow(booking::Kind kind, const QString &image, const QString &title, const QString &value)
{
    booking::FormRow row;
    row.kind = kind;
    row.image = image;
    row.title = title;
    row.value = value;
    return row;
}

} // namespace

QString outboundLine(const Sys_InternationalApply &apply)
{
    return flightLine(apply.IA_SDATE, apply.IA_SCITYNAME, apply.IA_ECITYNAME);
}

QString returnLine(const Sys_InternationalApply &apply)
{
    return flightLine(apply.IA_EDATE, apply.IA_ECITYNAME, apply.IA_SCITYNAME);
}

QString passengerNames(const QList<Sys_International_Passengers> &passengers)
{
    QString names;
    // Each turn puts a blank before the whole text so far: A, B and C give " A", then "  A B",
    // then "   A B C". The blanks gather at the front, with one between names. An empty list
    // leaves the caption alone.
    for (qsizetype i = 0; i < passengers.size(); ++i)
        names = i == 0 ? QStringLiteral(" %1").arg(passengers[i].IP_PENAME)
                       : QStringLiteral(" %1 %2").arg(names, passengers[i].IP_PENAME);
    return QStringLiteral("乘机人:") + names;
}

orders::OrderCard applicationCard(const Sys_InternationalApply &apply)
{
    orders::OrderCard card;
    card.state = QStringLiteral("申请单号: %1").arg(apply.IA_ID);
    card.stateColor = QColor(QStringLiteral("#6d6d6d"));
    card.statePoints = 14;
    // The time stands beside the number, as a pay badge would beside a state.
    card.badge = orders::OrderCard::Badge{true, submittedAt(apply.IA_OPSTIME), QString()};
    card.amount = apply.IA_STATES;
    card.amountPoints = 15;
    card.amountColor = QColor(stateColor(apply.IA_STATES));
    // The line is added even when its text is empty, so an unreadable date leaves the icon in
    // place and the lines below do not move up.
    card.lines << orders::OrderCard::Line{QString(), outboundLine(apply), QStringLiteral("icon_qucheng")};
    if (isReturn(apply))
        card.lines << orders::OrderCard::Line{QString(), returnLine(apply), QStringLiteral("icon_fancheng")};
    card.lines << orders::OrderCard::Line{QString(), passengerNames(apply.passengerModel_Arr)};
    // The card keeps its height on every screen, so its lines keep their
    // places: 10 below the number's 18-point line, 28 apart.
    card.linesTop = 15 + 18 + 10;
    card.iconSpacing = 10;
    // The same isReturn() test added the return line above, so the height and the number of lines
    // agree: one more line, 28 more points.
    card.height = isReturn(apply) ? 132 : 104;
    return card;
}

QString stateColor(const QString &state)
{
    if (state == QStringLiteral("新申请"))
        return QStringLiteral("#079CEB");
    if (state == QStringLiteral("已处理"))
        return QStringLiteral("#18A145");
    return QStringLiteral("#6D6D6D");
}

QString submittedAt(const QString &opsTime)
{
    // The whole field must fit the pattern: "2024-05-06 07:08:09" gives "05.06 07:08", while a
    // field with the date alone gives an empty text.
    const QDateTime at = QDateTime::fromString(opsTime, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return at.isValid() ? at.toString(QStringLiteral("MM.dd HH:mm")) : QString();
}

QString documentText(const Sys_International_Passengers &traveller)
{
    return DatePoor::stringNSMakeRange(QStringLiteral("%1: %2").arg(traveller.IP_PECLASS, traveller.IP_PENO));
}

booking::FormRow applicantRow(const Sys_InternationalApply &apply)
{
    // The name takes the title's place and the phone the value's, so the row's own name is set
    // apart below.
    booking::FormRow row = valueRow(booking::Kind::Contact, QStringLiteral("kongbai_18x18dp"), apply.IA_LINKNAME,
                                    QStringLiteral("联系电话：%1").arg(apply.IA_LINKPHONE));
    row.name = QStringLiteral("申请人");
    return row;
}

booking::FormRow itineraryRow(const Sys_InternationalApply &apply)
{
    return valueRow(booking::Kind::TravelMatter, QStringLiteral("ico_service_remark"), QStringLiteral("复杂行程"),
                    apply.IA_CONTENT);
}

booking::FormRow otherRow(const Sys_InternationalApply &apply)
{
    return valueRow(booking::Kind::OrderRemark, QStringLiteral("ico_service_remark"), QStringLiteral("其他要求"),
                    apply.IA_LINKCONTENT);
}

QJsonObject contactOf(const Sys_InternationalApply &apply)
{
    // A null text becomes an empty one, so the seven keys are present with a string each, even for
    // a field that was not filled.
    const auto text = [](const QString &value) { return value.isNull() ? QString("") : value; };
    return {{QStringLiteral("IP_PENAME"), text(apply.IA_LINKNAME)},
            {QStringLiteral("user_Phone"), text(apply.IA_LINKPHONE)},
            {QStringLiteral("user_tel"), text(apply.IA_LINKTEL)},
            {QStringLiteral("user_email"), text(apply.IA_LINKEMAIL)},
            {QStringLiteral("user_YB"), text(apply.IA_LINKYJ)},
            {QStringLiteral("user_TX"), text(apply.IA_LINKAD)},
            {QStringLiteral("user_other"), text(apply.IA_LINKCONTENT)}};
}

// The phone and the e-mail are set empty here, so that the nine keys are complete. The birthday
// changes its key on the way, from IP_BIRTHDAY to UC_BIRTHDAY.
QJsonObject travellerOf(const Sys_International_Passengers &traveller)
{
    const auto text = [](const QString &value) { return value.isNull() ? QString("") : value; };
    return {{QStringLiteral("IP_PENAME"), text(traveller.IP_PENAME)},
            {QStringLiteral("IP_PECLASS"), text(traveller.IP_PECLASS)},
            {QStringLiteral("IP_PENO"), text(traveller.IP_PENO)},
            {QStringLiteral("IP_USEDAY"), text(traveller.IP_USEDAY)},
            {QStringLiteral("user_Phone"), QString("")},
            {QStringLiteral("user_email"), QString("")},
            {QStringLiteral("IP_SEX"), text(traveller.IP_SEX)},
            {QStringLiteral("UC_BIRTHDAY"), text(traveller.IP_BIRTHDAY)},
            {QStringLiteral("IP_COUNTRY"), text(traveller.IP_COUNTRY)}};
}

} // namespace intl
