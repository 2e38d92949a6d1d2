/*
 * Holds the rules of the hotel order form as free functions: which sections it has, what they
 * start with, how the total is worked out and how guests and nights are written as JSON. Results
 * depend on the arguments alone; the only statics are constant lists. Some functions rely on
 * shared texts: guestEntry reads keys that defaultGuest writes, and arrivalTime recognises the
 * next-day options offered by arrivalOptions. The hotel kind picks between variants that differ in
 * small ways, so a change to one should be checked against the other.
 */
#include "HotelFillInSections.h"

#include "ui/TextNumbers.h"

#include <QJsonObject>

namespace hotel {

namespace {

using booking::FormRow;
using booking::FormSection;
using booking::Kind;

FormRow row(Kind kind, const QString &title, const QString &image, const QString &placeholder = {})
{
    FormRow made;
    made.kind = kind;
    made.title = title;
    made.image = image;
    made.placeholder = placeholder;
    return made;
}

FormSection section(Kind kind, QList<FormRow> rows, FormSection::Header header = FormSection::Header::None)
{
    FormSection made;
    made.kind = kind;
    made.header = header;
    made.rows = std::move(rows);
    return made;
}

QString cutText(int amount)
{
    return QString::number(amount);
}

// Gives the bare amount first and the footer label second. Zero has its own texts, "0.00" and
// "0.0", while 1300 gives "1300" and "总金额 ¥ 1300".
Total totalOf(int amount)
{
    if (amount == 0)
        return {QStringLiteral("0.00"), QStringLiteral("总金额 ¥ 0.0")};
    return {cutText(amount), QStringLiteral("总金额 ¥ %1").arg(amount)};
}

} // namespace

// The order of the appends is the order of the form. The traveller section starts without rows,
// and the rooms row starts at 1.
QList<FormSection> fillInSections(const FillInFacts &facts, const HotelFillInModel &model)
{
    QList<FormSection> sections;
    FormRow rooms = row(Kind::Rooms, QStringLiteral("房间数"), QStringLiteral("icon_hotel_fangjianshu"));
    rooms.value = QStringLiteral("1");
    sections << section(Kind::Rooms, {rooms});
    sections << section(Kind::Traveller, {}, FormSection::Header::Travellers);
    FormRow contact = row(Kind::Contact, QStringLiteral("联系电话"), QStringLiteral("ico_tel"));
    contact.value = model.Sys_User.USER_LOGINID;
    sections << section(Kind::Contact, {contact});
    sections << section(Kind::ArrivalTime,
                        {row(Kind::ArrivalTime, QStringLiteral("最晚到店(必选)"), QStringLiteral("ico_change_date"),
                             QStringLiteral("请选择"))});
    if (facts.guarantee)
        sections << guaranteeSection();
    // Approval needs both facts: a private order gets neither the department nor the message row,
    // even when needsApproval is set.
    const bool approval = facts.business && facts.needsApproval;
    if (approval) {
        FormRow department = row(Kind::Department, QStringLiteral("审批部门"), QStringLiteral("kongbai_18x18dp"));
        department.value = model.Sys_Org.O_NAME;
        department.id = model.Sys_Org.O_ID;
        sections << section(Kind::Department, {department}, FormSection::Header::Approval);
    }
    QList<FormRow> remarks;
    if (approval)
        remarks << row(Kind::Message, QStringLiteral("给审批人留言"), QStringLiteral("ico_check_remark"),
                       QStringLiteral("请输入留言"));
    if (facts.business) {
        FormRow number =
            row(Kind::AuthorisationNumber, QStringLiteral("差旅授权号"), QStringLiteral("ico_service_remark"));
        number.hint = QStringLiteral("请输入");
        if (facts.strictAuthorisation)
            number.titleColor = QStringLiteral("#FF0000");
        remarks << number;
    }
    remarks << row(Kind::TravelMatter, QStringLiteral("差旅事项"), QStringLiteral("ico_service_remark"),
                   QStringLiteral("请输入事项"));
    // The section takes the kind of its first row: Message with approval, AuthorisationNumber for
    // business without it, otherwise TravelMatter. The travel matter row is appended in every
    // case, so the list is not empty here.
    FormSection last = section(remarks.first().kind, remarks);
    sections << last;
    return sections;
}

// Outside the unnamed namespace, so the section can also be built apart from fillInSections and
// come out the same.
FormSection guaranteeSection()
{
    return section(Kind::GuaranteeCard,
                   {row(Kind::GuaranteeCard, QStringLiteral("担保信息"), QStringLiteral("ioc_hotel_danbao"),
                        QStringLiteral("请填写"))});
}

// The name, user id and document fields come from the document record, the contact details from
// the user record. HP_USER_NO and userNo are different values: the first is the user's number, the
// second the document's.
QVariantMap defaultGuest(HotelKind kind, const HotelFillInModel &model)
{
    const UserMainModel &user = model.Sys_User;
    const Sys_User_NOModel &document = model.Sys_User_NO;
    QVariantMap guest{
        {"userName", document.USERNO_NAME},
        {"orgName", model.Sys_Org.O_NAME},
        {"userID", document.USER_ID},
        {"USER_PHONE", user.USER_PHONE},
        {"email", user.USER_EMAIL},
        {"HP_USER_NO", user.USER_NO},
        {"HP_USER_SEX", user.USER_SEX},
        {"HP_USER_COUNTRY", user.UC_COUNTRY},
        {"otherName", user.USER_NAME},
        {"orgID", model.Sys_Org.O_ID},
        {"CenterName", model.Sys_CostCenter.CC_NAME},
        {"orgCenterID", model.Sys_CostCenter.CC_ID},
        {"userType", document.USERNO_TYPE},
        {"userNo", document.USERNO_NO},
        {"PE_CHECKUSER", QString()},
        {"HP_USER_GRADE", QString()},
    };
    if (kind == HotelKind::Agreement)
        guest.insert(QStringLiteral("UC_COUNTRY"), user.UC_COUNTRY);
    return guest;
}

// The pattern is 11 characters long, so anything after the day, such as a weekday, is cut before
// parsing. A text in another form gives an invalid date.
QDate stayDate(const QString &text)
{
    return QDate::fromString(text.left(11), QStringLiteral("yyyy年MM月dd日"));
}

// Counts from check-in to check-out, so the 30th to the 2nd of the month after a 30-day month is 2
// nights. An unreadable date gives 0; a check-out before the check-in gives a negative number.
int nightsOf(const HotelFillInModel &model)
{
    const QDate in = stayDate(model.SDate);
    const QDate out = stayDate(model.EDate);
    return in.isValid() && out.isValid() ? int(in.daysTo(out)) : 0;
}

// Drops the first 5 and the last 6 characters: a text of 20 keeps 9. At 11 or fewer nothing would
// remain, so the result is empty.
QString noticeOf(const QString &content)
{
    return content.size() > 11 ? content.mid(5, content.size() - 11) : QString();
}

// The total before any recalculation. An ordinary hotel takes it from the model; an agreement
// hotel takes the room's amount, keeping its text as it stands and using the whole number only in
// the label. A missing room or an empty amount gives zero texts.
Total firstTotal(HotelKind kind, const HotelFillInModel &model, const std::optional<Rooms_SignModel> &room)
{
    if (kind == HotelKind::Ordinary) {
        const int amount = ui::integerValue(model.Total_Fee);
        return {cutText(amount), QStringLiteral("总金额 ¥ %1").arg(amount)};
    }
    if (!room || room->HR_AMOUNT.isEmpty())
        return {QStringLiteral("0.0"), QStringLiteral("总金额 ¥ 0.0")};
    return {room->HR_AMOUNT, QStringLiteral("总金额 ¥ %1").arg(ui::integerValue(room->HR_AMOUNT))};
}

Total ordinaryTotal(int rooms, const QString &averageRate, int nights)
{
    // The service's figure comes from the same sum: single precision, one
    // decimal, then whole yuan (3 rooms at 333.32 make 1000).
    const float sum = float(rooms) * ui::decimalValue(averageRate) * float(nights);
    const QString oneDecimal = QString::asprintf("%0.1f", double(sum));
    return totalOf(ui::integerValue(oneDecimal));
}

// Each night is made a whole number before it is added, then the sum is multiplied by the rooms:
// nights of 300 and 350 for 2 rooms make 1300. An empty list gives the zero texts.
Total agreementTotal(int rooms, const QList<DaysListModel> &nights)
{
    int sum = 0;
    for (const DaysListModel &night : nights)
        sum += ui::integerValue(night.HR_AMOUNT);
    return totalOf(sum * rooms);
}

// The order matters: arrivalChoices cuts from the front, so the hours must ascend with the
// next-day options last.
const QStringList &arrivalOptions()
{
    static const QStringList options{"11:00", "12:00", "13:00",   "14:00",   "15:00",  "16:00",
                                     "17:00", "18:00", "19:00",   "20:00",   "21:00",  "22:00",
                                     "23:00", "23:59", "次日1点", "次日2点", "次日3点"};
    return options;
}

QStringList arrivalChoices(const QDateTime &now, const QDate &checkIn)
{
    QStringList options = arrivalOptions();
    // The stay's dates are the device's calendar days, whatever zone the
    // moment was given in.
    const QDateTime local = now.toLocalTime();
    // A later check-in keeps every hour.
    if (checkIn != local.date())
        return options;
    // Two digits, to compare with the first two characters of an option. At 14:30 everything up to
    // "14:00" goes and "15:00" comes first; at 23:10 "23:59" stays, because "23:00" matches first.
    // An hour before 11 matches nothing and leaves the full list.
    const QString hour = local.toString(QStringLiteral("HH"));
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (options[i].left(2) == hour) {
            options.remove(0, i + 1);
            break;
        }
    }
    return options;
}

// Turns a chosen option into a date and time. For a check-in on 2024-05-31, "18:00" gives
// "2024-05-31 18:00" and "次日2点" gives "2024-06-01 02:00".
QString arrivalTime(const QString &option, const QDate &checkIn)
{
    static const QStringList nextDay{"次日1点", "次日2点", "次日3点"};
    // The position gives the hour, index 0 being one o'clock, so this list must stay in order and
    // match the texts in arrivalOptions.
    const qsizetype hour = nextDay.indexOf(option);
    if (hour >= 0)
        return QStringLiteral("%1 %2:00")
            .arg(checkIn.addDays(1).toString(QStringLiteral("yyyy-MM-dd")))
            .arg(hour + 1, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1 %2").arg(checkIn.toString(QStringLiteral("yyyy-MM-dd")), option);
}

// Writes one entry per day price. Rooms, total and room id are repeated unchanged in each, so
// HOPD_AMOUNT is the total passed in, not that night's share.
QJsonArray ordinaryNights(const QJsonArray &dayPrices, const QString &rooms, const QString &total,
                          const QString &roomId)
{
    QJsonArray nights;
    for (const QJsonValue &value : dayPrices) {
        const QJsonObject night = value.toObject();
        nights.append(QJsonObject{
            {"HOPD_PRICE", net::textOf(night.value(QStringLiteral("RatePlan_Price")))},
            {"HOPD_DATE", net::textOf(night.value(QStringLiteral("RatePlan_Date")))},
            {"HOPD_ROOM_NUM", rooms},
            {"HOPD_AMOUNT", total},
            {"HOPD_HR_ID", roomId},
            {"HOPD_WEEK", QString()},
            {"HOPD_HO_ID", QString()},
        });
    }
    return nights;
}

// Has the same keys as ordinaryNights, but takes price and date from the model's nights. The date
// is cut to 10 characters, the length of yyyy-MM-dd, which drops a time behind it.
QJsonArray agreementNights(const QList<DaysListModel> &nights, const QString &rooms, const QString &total,
                           const QString &roomId)
{
    QJsonArray out;
    for (const DaysListModel &night : nights) {
        out.append(QJsonObject{
            {"HOPD_PRICE", night.HR_AMOUNT},
            {"HOPD_DATE", night.HR_DATE.left(10)},
            {"HOPD_ROOM_NUM", rooms},
            {"HOPD_AMOUNT", total},
            {"HOPD_HR_ID", roomId},
            {"HOPD_WEEK", QString()},
            {"HOPD_HO_ID", QString()},
        });
    }
    return out;
}

// Renames the guest map's keys to those of the request. A key missing from the map becomes an
// empty text, and the grade is sent empty whatever the map holds.
QJsonObject guestEntry(HotelKind kind, const QVariantMap &guest)
{
    const auto text = [&guest](const char *key) { return guest.value(QLatin1String(key)).toString(); };
    QJsonObject entry{
        {"HP_USER_COUNTRY", text("HP_USER_COUNTRY")},
        {"HP_USER_EMAIL", text("email")},
        {"HP_USER_GRADE", QString()},
        {"HP_USER_ID", text("userID")},
        {"HP_USER_NAME", text("userName")},
        {"HP_USER_NO", text("HP_USER_NO")},
        {"HP_USER_ORG", text("orgName")},
        {"HP_USER_PHONE", text("USER_PHONE")},
    };
    const QString sex = text("HP_USER_SEX");
    // An agreement order carries the sex even when it is empty; an ordinary one leaves the key
    // out.
    if (kind == HotelKind::Agreement || !sex.isEmpty())
        entry.insert(QStringLiteral("HP_USER_SEX"), sex);
    return entry;
}

} // namespace hotel
