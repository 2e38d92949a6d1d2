#pragma once

#include <QString>

#include <functional>

namespace booking {

// What a row of an order form holds. Flight, hotel, agreement-hotel and train
// pages share the kinds; a page makes only the rows it asks for. Sections
// stand in this order, so a section added later finds its place by its kind.
enum class Kind {
    Leg,                 // one flight of the booking (drawn from the page's own records)
    Train,               // the train of the booking
    Seat,                // the ticket kind chosen on the train
    Rooms,               // the number of rooms
    Traveller,           // one traveller or guest (the service's dictionaries, kept as they are)
    Contact,             // the contact mobile
    ArrivalTime,         // the latest arrival at the hotel
    GuaranteeCard,       // the guarantee asked by the hotel
    Department,          // the department whose approvers apply
    Approver,            // one approver, by level
    Message,             // the message to the approvers
    OrderRemark,         // the remark to the travel service
    TravelMatter,        // what the trip is for
    AdvanceReason,       // why the trip was not booked the days ahead the company asks
    CabinLimitReason,    // why a cabin above the traveller's limit was taken
    LowestFareReason,    // why the lowest fare was not taken
    FullFareReason,      // why a full (or nearly full) fare was taken
    AuthorisationNumber, // the travel authorisation number
    CostCentre,          // the cost centre the order is charged to
    Insurance,           // insurance copies
    Payment,             // the payment type
};

// The message that stops an order and the section the page shows with it
// (-1: none).
struct Gap
{
    QString message;
    int section = -1;

    friend bool operator==(const Gap &, const Gap &) = default;
};

// One row of an order form. Everything that makes a row required, or how it
// reads and looks while empty, is settled when the row is made: the page's
// drawer shows the row as it says.
struct FormRow
{
    Kind kind = Kind::Message;
    QString title;
    QString value;       // what the user chose or typed; empty until then
    QString placeholder; // shown in place of an empty value
    QString hint;        // what an entry row's field shows while it is empty
    bool required = false;
    QString key;   // the order parameter the value goes to
    QString image; // the row's icon
    // The colours of the title, of the value, and of the placeholder while no value stands.
    QString titleColor = QStringLiteral("#6d6d6d");
    QString valueColor = QStringLiteral("#333333");
    QString placeholderColor = QStringLiteral("#c7c7c7");
    // A chosen reason is shown without the trailing "/其它" it is kept with.
    bool hidesOther = false;
    // What a screen reader calls the row when it is not its title.
    QString name;
    Gap gap; // the message (and section) when a required row is not filled
    // Whether a value stands; without a test any non-empty value does.
    std::function<bool(const QString &)> accepts;

    // Department and approver rows: the department's id ("O_ID"), or the
    // approver's user ("ORG_CHECKUSER"), level and department.
    QString id;
    int level = 0;
    QString orgId;

    QString shown() const { return value.isEmpty() ? placeholder : value; }
    // The text the row shows, and its colour.
    QString displayed() const
    {
        const QString text = shown();
        return hidesOther && text.endsWith(QStringLiteral("/其它")) ? text.chopped(3) : text;
    }
    const QString &displayedColor() const { return value.isEmpty() ? placeholderColor : valueColor; }
    bool isFilled() const { return !value.isEmpty() && (!accepts || accepts(value)); }
};

} // namespace booking
