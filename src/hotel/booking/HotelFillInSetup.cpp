/*
 * Loads the data of a hotel fill-in page, turns it into the order form and keeps total and
 * guarantee in step with later edits. start() sends the request, answer() fills the members and
 * the form, and approversLoaded() ends a successful load by running the callback held in m_done.
 * Afterwards setRooms() and setArrival() write their row and call verificationDB(), which reads
 * the form back for its request. Its answer passes through applyGuarantee() and, on the ordinary
 * page, followNeed(), which adds or removes the card row.
 */
#include "HotelFillInSetup.h"

#include "GuaranteeCard.h"

#include "hotel/search/HotelSearchForm.h"
#include "net/DataBase.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "ui/CustomerRoles.h"
#include "ui/TextNumbers.h"

using booking::Kind;
using hotel::HotelKind;

HotelFillInSetup::HotelFillInSetup(HotelKind kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_form(new booking::OrderForm(this))
{
}

QString HotelFillInSetup::code() const
{
    return platform::Preferences::standard().stringForKey(hotel::HotelSearchForm::CodeKey);
}

void HotelFillInSetup::start(Done done)
{
    // Kept as a member because the load ends in a later call: answer() on a failed read,
    // approversLoaded() otherwise.
    m_done = std::move(done);
    // Both session values are read before the request goes out, since answer() needs userNumber
    // for the role check and G_OR_S for business().
    userNumber = DataBase().senderWithOpenUserNumber().value_or(QString());
    G_OR_S = int(platform::Preferences::standard().integerForKey(hotel::HotelSearchForm::NatureKey));
    hotel::initHotelPage(m_kind, code(), this, [this](const net::Reply &reply) { answer(reply); });
}

void HotelFillInSetup::answer(const net::Reply &reply)
{
    const net::Result<hotel::FillInData> read = hotel::readFillIn(m_kind, reply);
    if (!read.succeeded()) {
        if (m_done)
            m_done(Outcome::Failed);
        return;
    }
    // Stored before anything is derived from it, because recordNeedsGuarantee() below reads
    // m_record and would say no while it is empty.
    m_record = read.data.model;
    m_room = read.data.room;
    const HotelFillInModel &model = *m_record;
    DB_Price = model.DB_Price;
    IS_DB = model.IS_DB;
    // The cut takes eleven characters in all: a text of 20 leaves a notice of 9, one of 11 leaves
    // none and so does not bring the guarantee row by itself.
    isVerificationDB = hotel::noticeOf(model.DB_Content);
    Is_Check = ui::integerValue(model.Is_Check);
    checkIn = hotel::stayDate(model.SDate);
    hotelDay = hotel::nightsOf(model);
    const hotel::Total first = hotel::firstTotal(m_kind, model, m_room);
    totalAmount = first.amount;
    totalLabel = first.label;

    hotel::FillInFacts facts;
    facts.kind = m_kind;
    facts.business = business();
    facts.needsApproval = needsApproval();
    facts.strictAuthorisation = CustomerRoles::has(userNumber, authorisationRole());
    // The agreement page also makes the row for a flag without a notice:
    // "下一步" asks for the card then.
    facts.guarantee = ordinary() ? recordNeedsGuarantee() : !isVerificationDB.isEmpty() || recordNeedsGuarantee();
    m_form->setSections(hotel::fillInSections(facts, model));
    m_form->setTravellers({hotel::defaultGuest(m_kind, model)});
    emit totalChanged();

    // With approver levels attached, the load stays open until the page reports back; without them
    // it ends here as Ready.
    if (loadApprovers)
        loadApprovers(model.Sys_Org.O_ID);
    else
        approversLoaded(false);
}

void HotelFillInSetup::approversLoaded(bool failed)
{
    // m_done also marks an open load, so a report that comes when none is pending changes nothing.
    if (!m_done)
        return;
    // Moved out and cleared before the call, so a callback that starts a new load does not have
    // its fresh m_done wiped afterwards.
    Done done = std::move(m_done);
    m_done = nullptr;
    if (failed)
        m_form->setSections({});
    done(failed ? Outcome::Failed : Outcome::Ready);
}

// ---------------------------------------------------------------- guarantee

bool HotelFillInSetup::recordNeedsGuarantee() const
{
    return m_record && ui::integerValue(m_record->IS_DB) != 0;
}

bool HotelFillInSetup::guaranteeNeeded() const
{
    // A non-zero flag in the record keeps this true whatever later checks say. With a record flag
    // of 0 the last check decides: "1" makes it true, a following "0" false again.
    return recordNeedsGuarantee() || ui::integerValue(m_checkFlag) != 0;
}

bool HotelFillInSetup::noticeShown() const
{
    if (ordinary())
        return guaranteeNeeded() && !isVerificationDB.isEmpty();
    // The agreement page goes by the rule text the record came with and by the current notice, not
    // by a flag.
    return m_record && !m_record->DB_Content.isEmpty() && !isVerificationDB.isEmpty();
}

void HotelFillInSetup::verificationDB()
{
    // Each check takes the next number and its answer carries it back. If a room change sends
    // check 1 and a new arrival time check 2, answer 1 finds m_check at 2 and is dropped,
    // whichever comes in first.
    const quint64 serial = ++m_check;
    const booking::FormRow *arrival = m_form->row(Kind::ArrivalTime);
    hotel::rightDB(m_kind, code(), QString::number(rooms()), arrival ? arrival->value : QString(), this,
                   [this, serial](const net::Reply &reply) {
                       // A later check was asked meanwhile: its answer is the one that counts.
                       if (serial != m_check)
                           return;
                       // An answer that can't be read leaves flag, amount, notice and row as they
                       // were, and no signal is sent.
                       if (const auto check = hotel::readGuaranteeCheck(m_kind, reply); check.succeeded())
                           applyGuarantee(check.data);
                   });
}

void HotelFillInSetup::applyGuarantee(const DBVerificationModel &check)
{
    DB_Price = check.DB_FEE;
    // On the agreement page the flag stays the record's; a check moves only the amount and the
    // notice there.
    if (ordinary()) {
        IS_DB = check.Is_DB;
        m_checkFlag = check.Is_DB;
    }
    // Three cases by length: up to 5 characters keep the present notice, 6 to 11 clear it, and
    // from 12 on the cut text replaces it, so 30 characters give a notice of 19.
    if (check.DB_Content.size() > 5)
        isVerificationDB = check.DB_Content.size() > 11 ? hotel::noticeOf(check.DB_Content) : QString();
    if (ordinary())
        followNeed();
    // Sent last, so a listener that redraws finds amount, notice and row already matching.
    emit guaranteeChanged();
}

void HotelFillInSetup::followNeed()
{
    // The row is there exactly while a card is needed, so no card is asked
    // for (or sent) once the service stops asking.
    if (guaranteeNeeded()) {
        m_form->insertSection(hotel::guaranteeSection());
        // Removing the row does not drop the card, so when the row comes back the holder saved
        // earlier is written into it again.
        if (card)
            m_form->set(Kind::GuaranteeCard, 0, card->holder);
    } else {
        m_form->removeSection(Kind::GuaranteeCard);
    }
}

void HotelFillInSetup::saveCard(const QList<booking::FormRow> &rows)
{
    DBArray = rows;
    const QJsonObject fields = hotel::card::requestFields(rows);
    const auto value = [&fields](const char *key) { return fields.value(QLatin1String(key)).toString(); };
    // The values must follow the member order of Card, as they are assigned by position. A key
    // missing from the fields becomes an empty string.
    card = Card{value("DB_USERNAME"),  value("DB_USERTYPE"),   value("DB_USER_NO"), value("DB_CARD_NO"),
                value("DB_CARD_YEAR"), value("DB_CARD_MONTH"), value("DB_CCV")};
    m_form->set(Kind::GuaranteeCard, 0, card->holder);
}

// ---------------------------------------------------------------- rows

int HotelFillInSetup::rooms() const
{
    return ui::integerValue(m_form->value(Kind::Rooms));
}

HotelFillInSetup::RoomChange HotelFillInSetup::setRooms(int count)
{
    // The limits come before any write, so a refused count leaves row, total and guarantee
    // untouched: 10 gives TooMany, 0 gives Unchanged.
    if (count >= 10)
        return RoomChange::TooMany;
    if (count < 1 || !m_record)
        return RoomChange::Unchanged;
    m_form->set(Kind::Rooms, 0, QString::number(count));
    // Two rooms at an average of 300 for three nights come to 1800 on the ordinary page; on the
    // agreement page two rooms with nights at 300 and 320 come to 1240.
    const hotel::Total total = ordinary() ? hotel::ordinaryTotal(count, m_record->AverageRate, hotelDay)
                                          : hotel::agreementTotal(count, daysListArray);
    totalAmount = total.amount;
    totalLabel = total.label;
    emit totalChanged();
    // Has to follow the write of the row, because the check takes the room count from the form.
    verificationDB();
    return RoomChange::Changed;
}

QStringList HotelFillInSetup::arrivalChoices() const
{
    return hotel::arrivalChoices(platform::Clock::now(), checkIn);
}

void HotelFillInSetup::setArrival(const QString &option)
{
    m_form->set(Kind::ArrivalTime, 0, option);
    verificationDB();
}

void HotelFillInSetup::setGuests(const QList<QVariantMap> &guests)
{
    QList<QVariantMap> chosen = guests;
    // The ordinary page leaves an empty nationality as it is; the submission's nationality() check
    // then asks for it.
    if (!ordinary() && m_record) {
        const QString country = m_record->Sys_User.UC_COUNTRY;
        for (QVariantMap &guest : chosen)
            if (guest.value(QStringLiteral("HP_USER_COUNTRY")).toString().isEmpty())
                guest.insert(QStringLiteral("HP_USER_COUNTRY"), country);
    }
    m_form->setTravellers(chosen);
}

void HotelFillInSetup::replaceGuest(int row, const QVariantMap &edited)
{
    // Starts from the stored guest and lays the edited keys over it, so the later whole
    // replacement loses nothing the editor did not return.
    QVariantMap guest = m_form->travellers().value(row);
    for (auto it = edited.begin(); it != edited.end(); ++it)
        guest.insert(it.key(), it.value());
    m_form->setTraveller(row, guest);
}

ui::HotelConfirmInput HotelFillInSetup::confirmInput(const QString &X, const QString &Y, const QString &NAME,
                                                     const QString &GUID) const
{
    ui::HotelConfirmInput input;
    input.agreement = !ordinary();
    input.X = X;
    input.Y = Y;
    input.NAME = NAME;
    input.GUID = GUID;
    input.isVerificationDB = isVerificationDB;
    input.tel = m_form->value(Kind::Contact);
    input.G_OR_S = G_OR_S;
    input.Is_Check = Is_Check;
    return input;
}
