#pragma once

#include "DaysListModel.h"
#include "HotelBookingRequests.h"
#include "HotelFillInSections.h"

#include "booking/OrderForm.h"
#include "ui/HotelConfirmInput.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The state of a hotel fill-in page between its load and "下一步": the
// fill-in data ("Init_Hotel_Page" or "Init_Hotel_Page_Sign"), the order form
// made from it, the total, the arrival choice and the guarantee the service
// asks for ("Right_DB", asked again after each change of rooms or arrival;
// only the latest answer applies). Widget-free; the page draws what it
// reports and opens the pickers.
class HotelFillInSetup : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        Ready,  // the form can be shown
        Failed, // the no-data state
    };
    using Done = std::function<void(Outcome)>;

    // What a change of the room count did.
    enum class RoomChange { Changed, Unchanged, TooMany };

    // The guarantee card as the card form returns it; kept in memory only.
    struct Card
    {
        QString holder, documentType, documentNo, cardNo, year, month, ccv;
    };

    explicit HotelFillInSetup(hotel::HotelKind kind, QObject *parent = nullptr);

    hotel::HotelKind kind() const { return m_kind; }
    bool ordinary() const { return m_kind == hotel::HotelKind::Ordinary; }

    // Inputs of the detail page.
    QJsonArray dayPriceDataArr;         // ordinary: the plan's nights as sent
    QString roomID;                     // ordinary: the booked room type
    QList<DaysListModel> daysListArray; // agreement: the booked room's nights

    // Reads the session and preferences and asks for the fill-in data; done
    // runs once the department's approvers are in (or the load failed).
    void start(Done done);
    // The department's approvers are loaded by the page's approver levels:
    // the set-up hands over the department and goes on when the page calls
    // approversLoaded(); a failed load is the no-data state.
    std::function<void(const QString &department)> loadApprovers;
    void approversLoaded(bool failed);

    booking::OrderForm *form() const { return m_form; }
    bool hasRecord() const { return m_record.has_value(); }
    const HotelFillInModel &record() const { return *m_record; }
    const std::optional<Rooms_SignModel> &room() const { return m_room; }

    QString userNumber;
    // The customer role that asks for a five-character authorisation number
    // (or "后补") and the travel matter.
    static QString authorisationRole() { return QStringLiteral("travelAuthorisationNo"); }
    int G_OR_S = 0;
    bool business() const { return G_OR_S == 1; }
    // The record's approval flag read as a number.
    int Is_Check = 0;
    bool needsApproval() const { return Is_Check != 0; }

    // The total as sent ("All_Fee") and as the footer shows it.
    QString totalAmount;
    QString totalLabel;
    int hotelDay = 0;
    QDate checkIn;
    QString code() const;

    // The guarantee: the flag and amount of the data and then of each check,
    // the notice shown above the form.
    QString IS_DB;
    QString DB_Price;
    QString isVerificationDB;
    // Ordinary page: whether a card is needed now (the data's flag or the
    // last check's); the guarantee row and the notice follow it.
    bool guaranteeNeeded() const;
    // Whether the notice header is shown.
    bool noticeShown() const;
    // The data itself asked for a guarantee ("IS_DB" non-zero).
    bool recordNeedsGuarantee() const;
    std::optional<Card> card;
    // The card form's last rows, given back when it opens again.
    QList<booking::FormRow> DBArray;
    void saveCard(const QList<booking::FormRow> &rows);

    // The room count row ("1" to "9").
    int rooms() const;
    RoomChange setRooms(int count);
    // What the arrival picker offers now, and a choice of it.
    QStringList arrivalChoices() const;
    void setArrival(const QString &option);
    // Asks whether the booking needs a guarantee; the answer comes as guaranteeChanged().
    void verificationDB();

    // The guests as the picker hands them back: the agreement page gives an
    // empty nationality the booker's.
    void setGuests(const QList<QVariantMap> &guests);
    // A guest as the editor hands it back: keys the editor leaves out stay.
    void replaceGuest(int row, const QVariantMap &edited);

    // The confirm page's inputs the set-up knows, with the hotel the detail
    // page named; the page adds its nights.
    ui::HotelConfirmInput confirmInput(const QString &X, const QString &Y, const QString &NAME,
                                       const QString &GUID) const;

signals:
    // The total changed.
    void totalChanged();
    // A guarantee check was applied: flag, amount, notice or the guarantee row changed.
    void guaranteeChanged();

private:
    void answer(const net::Reply &reply);
    void applyGuarantee(const DBVerificationModel &check);
    void followNeed();

    hotel::HotelKind m_kind;
    booking::OrderForm *m_form;
    std::optional<HotelFillInModel> m_record;
    std::optional<Rooms_SignModel> m_room;
    QString m_checkFlag; // the last accepted check's "Is_DB"
    quint64 m_check = 0;
    Done m_done;
};
