/*
 * Turns a completed order form into the parameters in nextDict and sends them to be cached. The
 * constructor sets starting values and installs the checks on the form; submit() stops at the
 * first gap these report, otherwise build() refreshes the parameters from the set-up and send()
 * passes them on. m_sending covers the time until the reply and blocks further attempts. Since
 * nextDict outlives an attempt, build() must write or remove each key it handles every time, or an
 * old value would go out with the next order.
 */
#include "HotelFillInSubmission.h"

#include "HotelBookingRequests.h"
#include "HotelFillInSections.h"
#include "HotelFillInSetup.h"

#include "booking/OrderForm.h"
#include "ui/CustomerRoles.h"
#include "ui/TextNumbers.h"

namespace {

using booking::Gap;
using booking::Kind;
using Outcome = HotelFillInSubmission::Outcome;

// The card parameters buildGuarantee() blanks when no guarantee applies. The list must match the
// keys its withCard writes; one left out here would keep the card value of an earlier attempt.
const QStringList &cardKeys()
{
    static const QStringList keys{"DB_CARD_MONTH", "DB_CARD_NO",  "DB_CARD_YEAR", "DB_CCV",
                                  "DB_USERNAME",   "DB_USERTYPE", "DB_USER_NO"};
    return keys;
}

} // namespace

HotelFillInSubmission::HotelFillInSubmission(HotelFillInSetup *setup, QObject *parent)
    : QObject(parent)
    , m_setup(setup)
{
    // Starting values for the plain text keys. The lists, Check_Content and DB_CCV first enter
    // with build().
    for (const char *key : {"All_Fee", "CODE", "DB_CARD_MONTH", "DB_CARD_NO", "DB_CARD_YEAR", "DB_USERNAME",
                            "DB_USERTYPE", "DB_USER_NO", "E_Time", "Hotel_Content", "Hotel_TRAVELNO", "Is_DB_CONTENT",
                            "Is_DB_FEE", "Link_Phone", "One_Fee", "Room_Count"})
        nextDict.insert(QLatin1String(key), QString());
    nextDict.insert(QStringLiteral("Is_Check"), QStringLiteral("0"));
    nextDict.insert(QStringLiteral("Is_DB"), QStringLiteral("0"));
    installChecks();
}

bool HotelFillInSubmission::strictCustomer() const
{
    // Looked up on each call, because userNumber is only filled by the set-up's start(), which may
    // run after this object is made.
    return CustomerRoles::has(m_setup->userNumber, HotelFillInSetup::authorisationRole());
}

void HotelFillInSubmission::submit(Done done)
{
    // One order per attempt: taps while it is on its way send nothing.
    if (m_sending || !m_setup->hasRecord() || m_setup->form()->sectionCount() == 0)
        return;
    // A gap ends the attempt before m_sending is set, so the user can correct the form and submit
    // again at once.
    if (const std::optional<Gap> gap = m_setup->form()->firstGap()) {
        if (done)
            done(Outcome{Outcome::Kind::Gap, gap->message});
        return;
    }
    build();
    send(std::move(done));
}

// ---------------------------------------------------------------- checks

void HotelFillInSubmission::installChecks()
{
    using Check = booking::OrderForm::Check;
    // Wraps a member function as a form check. It reads the set-up when it runs, not when it is
    // installed, so later edits count; as it captures this object, the form may run it only while
    // the object lives.
    const auto rule = [this](std::optional<Gap> (HotelFillInSubmission::*check)() const) {
        return Check::by([this, check] { return (this->*check)(); });
    };
    // The order decides which message is shown when several checks would fail. With one room and
    // no guest both noGuest() and roomsAndGuests() object, and the user is told to add a guest.
    m_setup->form()->setChecks({
        rule(&HotelFillInSubmission::noGuest),
        rule(&HotelFillInSubmission::guarantee),
        rule(&HotelFillInSubmission::nationality),
        rule(&HotelFillInSubmission::roomsAndGuests),
        rule(&HotelFillInSubmission::approverCheck),
        rule(&HotelFillInSubmission::arrival),
        rule(&HotelFillInSubmission::authorisation),
        rule(&HotelFillInSubmission::travelMatter),
    });
}

std::optional<Gap> HotelFillInSubmission::noGuest() const
{
    if (m_setup->form()->travellers().isEmpty())
        return Gap{QStringLiteral("请添加入住人！"), 1};
    return std::nullopt;
}

std::optional<Gap> HotelFillInSubmission::guarantee() const
{
    const auto &card = m_setup->card;
    // A guarantee the record asks for needs the whole card. No card or no holder gives the "fill
    // in" message; a holder with any other field empty, say the ccv, gives the "correct it"
    // message.
    if (m_setup->recordNeedsGuarantee()) {
        if (!card || card->holder.isEmpty())
            return Gap{QStringLiteral("请填写担保信息！")};
        for (const QString &value :
             {card->month, card->cardNo, card->year, card->ccv, card->holder, card->documentType, card->documentNo})
            if (value.isEmpty())
                return Gap{QStringLiteral("担保信息有误，请修改！")};
        return std::nullopt;
    }
    // When only a later check asked, a holder is enough. The agreement page never gets a gap here,
    // so a card row it shows for a notice alone may stay empty.
    if (m_setup->ordinary() && m_setup->guaranteeNeeded() && (!card || card->holder.isEmpty()))
        return Gap{QStringLiteral("请填写担保信息！")};
    return std::nullopt;
}

std::optional<Gap> HotelFillInSubmission::nationality() const
{
    // The agreement page needs no such check, as setGuests() fills an empty nationality with the
    // booker's.
    if (!m_setup->ordinary())
        return std::nullopt;
    for (const QVariantMap &guest : m_setup->form()->travellers())
        if (guest.value(QStringLiteral("HP_USER_COUNTRY")).toString().isEmpty())
            return Gap{QStringLiteral("请填写--%1--的国籍").arg(guest.value(QStringLiteral("userName")).toString())};
    return std::nullopt;
}

std::optional<Gap> HotelFillInSubmission::roomsAndGuests() const
{
    // One guest per room, compared both ways: three rooms with two guests fail just as two rooms
    // with three.
    if (m_setup->form()->travellers().size() != m_setup->rooms())
        return Gap{QStringLiteral("房间数必须与人数相同")};
    return std::nullopt;
}

std::optional<Gap> HotelFillInSubmission::approverCheck() const
{
    if (!m_setup->needsApproval() || !approvers)
        return std::nullopt;
    // Only the stop message is used here. build() asks again for the list, so the order carries
    // the approvers of that moment.
    const Approvers chosen = approvers(true);
    if (chosen.stop)
        return Gap{*chosen.stop};
    return std::nullopt;
}

std::optional<Gap> HotelFillInSubmission::arrival() const
{
    if (m_setup->form()->value(Kind::ArrivalTime).isEmpty())
        return Gap{QStringLiteral("请填写最晚到店时间")};
    return std::nullopt;
}

std::optional<Gap> HotelFillInSubmission::authorisation() const
{
    // The row's presence is tested too, since a user can't fill in a number the form does not
    // offer.
    if (!strictCustomer() || !m_setup->form()->has(Kind::AuthorisationNumber))
        return std::nullopt;
    const QString number = m_setup->form()->value(Kind::AuthorisationNumber);
    if (number.isEmpty())
        return Gap{QStringLiteral("请输入授权号")};
    // "后补" has two characters and would fail the length test, so it is excepted by name. "A1234"
    // passes, "1234" does not.
    if (number != QStringLiteral("后补") && number.size() != 5)
        return Gap{QStringLiteral("授权号位数必须是五位，或者后补！")};
    return std::nullopt;
}

std::optional<Gap> HotelFillInSubmission::travelMatter() const
{
    // Any text will do; only an empty row that is present on the form stops a strict customer.
    if (strictCustomer() && m_setup->form()->has(Kind::TravelMatter)
        && m_setup->form()->value(Kind::TravelMatter).isEmpty())
        return Gap{QStringLiteral("请输入事项")};
    return std::nullopt;
}

// ---------------------------------------------------------------- parameters

void HotelFillInSubmission::build()
{
    const HotelFillInModel &record = m_setup->record();
    const booking::OrderForm &form = *m_setup->form();
    const bool ordinary = m_setup->ordinary();
    nextDict.insert(QStringLiteral("All_Fee"), m_setup->totalAmount);
    // An empty average rate becomes "0" on the agreement page only; the ordinary page sends it
    // empty.
    const QString oneFee = !ordinary && record.AverageRate.isEmpty() ? QStringLiteral("0") : record.AverageRate;
    nextDict.insert(QStringLiteral("One_Fee"), oneFee);
    // Unless G_OR_S is 1, the flag goes out as an empty string, replacing the "0" set at the
    // start.
    nextDict.insert(QStringLiteral("Is_Check"), m_setup->business() ? record.Is_Check : QString());
    buildGuarantee();

    QJsonArray guests;
    for (const QVariantMap &guest : form.travellers())
        guests.append(hotel::guestEntry(m_setup->kind(), guest));
    nextDict.insert(QStringLiteral("Sys_Hotel_Passengers"), guests);

    // Without approval the list holds one empty string instead of being empty. With approval it is
    // what the page's approvers give, or an empty list if no source is set.
    QJsonArray checkers{QString()};
    if (m_setup->needsApproval())
        checkers = approvers ? approvers(true).list : QJsonArray{};
    nextDict.insert(QStringLiteral("Sys_Org_Check"), checkers);

    nextDict.insert(QStringLiteral("E_Time"), hotel::arrivalTime(form.value(Kind::ArrivalTime), m_setup->checkIn));
    const QString rooms = form.value(Kind::Rooms);
    nextDict.insert(QStringLiteral("Link_Phone"), form.value(Kind::Contact));
    nextDict.insert(QStringLiteral("Room_Count"), rooms);
    nextDict.insert(QStringLiteral("Hotel_Content"), form.value(Kind::TravelMatter));
    nextDict.insert(QStringLiteral("Hotel_TRAVELNO"), form.value(Kind::AuthorisationNumber));
    // The key depends on the row: an empty message is still sent as an empty string, but without
    // the row the key is removed, so that a message from an earlier attempt does not linger.
    if (form.has(Kind::Message))
        nextDict.insert(QStringLiteral("Check_Content"), form.value(Kind::Message));
    else
        nextDict.remove(QStringLiteral("Check_Content"));
    nextDict.insert(QStringLiteral("CODE"), m_setup->code());
    // Both variants split the same total that went into All_Fee. The agreement page names the room
    // by the HR_ID of the loaded room, empty if the data held none.
    nextDict.insert(QStringLiteral("Sys_Hotel_Order_Price_Details"),
                    ordinary
                        ? hotel::ordinaryNights(m_setup->dayPriceDataArr, rooms, m_setup->totalAmount, m_setup->roomID)
                        : hotel::agreementNights(m_setup->daysListArray, rooms, m_setup->totalAmount,
                                                 m_setup->room() ? m_setup->room()->HR_ID : QString()));
}

// Picks one of three sources for the guarantee: the record, the last check or none. Each path
// writes the same ten keys, three for the guarantee and seven for the card, so nothing from a
// previous attempt survives.
void HotelFillInSubmission::buildGuarantee()
{
    const HotelFillInModel &record = m_setup->record();
    const auto &card = m_setup->card;
    const auto withCard = [&] {
        // A missing card is written as blanks, so the keys are there in any case.
        const HotelFillInSetup::Card values = card.value_or(HotelFillInSetup::Card{});
        nextDict.insert(QStringLiteral("DB_USERNAME"), values.holder);
        nextDict.insert(QStringLiteral("DB_USERTYPE"), values.documentType);
        nextDict.insert(QStringLiteral("DB_USER_NO"), values.documentNo);
        nextDict.insert(QStringLiteral("DB_CARD_NO"), values.cardNo);
        nextDict.insert(QStringLiteral("DB_CARD_YEAR"), values.year);
        nextDict.insert(QStringLiteral("DB_CARD_MONTH"), values.month);
        nextDict.insert(QStringLiteral("DB_CCV"), values.ccv);
    };
    // The record comes first: its own flag, full rule text and amount are sent, even if a later
    // check has changed the set-up's values.
    if (m_setup->recordNeedsGuarantee()) {
        nextDict.insert(QStringLiteral("Is_DB"), record.IS_DB);
        nextDict.insert(QStringLiteral("Is_DB_CONTENT"), record.DB_Content);
        nextDict.insert(QStringLiteral("Is_DB_FEE"), record.DB_Price);
        withCard();
        return;
    }
    // Here the guarantee came from a check, so the set-up's current values are sent, with the
    // shortened notice as the content.
    if (m_setup->ordinary() && m_setup->guaranteeNeeded()) {
        nextDict.insert(QStringLiteral("Is_DB"), m_setup->IS_DB);
        nextDict.insert(QStringLiteral("Is_DB_CONTENT"), m_setup->isVerificationDB);
        nextDict.insert(QStringLiteral("Is_DB_FEE"), m_setup->DB_Price);
        withCard();
        return;
    }
    // "No guarantee" is written differently by page: empty on the ordinary one, "0" on the
    // agreement one.
    nextDict.insert(QStringLiteral("Is_DB"), m_setup->ordinary() ? QString() : QStringLiteral("0"));
    nextDict.insert(QStringLiteral("Is_DB_CONTENT"), QString());
    nextDict.insert(QStringLiteral("Is_DB_FEE"), QString());
    for (const QString &key : cardKeys())
        nextDict.insert(key, QString());
}

void HotelFillInSubmission::send(Done done)
{
    // Set before the request leaves, so a second tap finds it already true in submit().
    m_sending = true;
    hotel::addCacheData(m_setup->kind(), nextDict, this, [this, done = std::move(done)](const net::Reply &reply) {
        // Cleared before done runs, so the callback may start a new attempt itself.
        m_sending = false;
        const net::Result<> read = hotel::readCacheAdded(m_setup->kind(), reply);
        if (done)
            done(read.succeeded() ? Outcome{Outcome::Kind::Cached, {}} : Outcome{Outcome::Kind::Failed, read.message});
    });
}
