#pragma once

#include "booking/FormRow.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class ApproverLevels;
class FillInSetup;

namespace booking {
class OrderForm;
}

namespace net {
class Reply;
}

// "下一步" of the fill-in page: the company's checks in their fixed order
// (the order form's rows and the rules of the travellers, the company's
// fields and the approvers), the order parameters read from the form, and
// "Add_IBE_Data".
class FillInSubmission : public QObject
{
    Q_OBJECT
public:
    struct Outcome
    {
        enum class Kind {
            Gap,    // a check failed: message, and the section to show (-1: none)
            Failed, // the order was not saved: message for the page's alert
            Added,  // saved under the search code: the confirm page follows
        };
        Kind kind = Kind::Gap;
        QString message;
        int section = -1;
        // The page has no order set-up: nothing to show, "下一步" is disabled for good.
        bool disablesSubmit = false;
    };
    using Done = std::function<void(const Outcome &)>;

    FillInSubmission(FillInSetup *setup, ApproverLevels *levels, QObject *parent = nullptr);

    // Checks, builds nextDict and sends it; done is called once per attempt.
    // While an order is being sent a further call is ignored: it sends nothing
    // and done is never called for it.
    void submit(Done done);

    // An order is on its way to the service.
    bool isSending() const { return m_sending; }

    // The order parameters, kept between attempts.
    QJsonObject nextDict;

    // The customer role that asks for a travel authorisation number of five
    // characters (or "后补") and sends it with the order.
    static QString authorisationRole() { return QStringLiteral("travelAuthorisationNo"); }
    // The customer role whose full-fare reason is asked for fares above 80%.
    static QString aboveEightyRole() { return QStringLiteral("aboveEightyReason"); }

private:
    // The order's checks, in the order they are asked, given to the form.
    void installChecks();
    std::optional<booking::Gap> noTraveller() const;
    std::optional<booking::Gap> companyFields() const;
    std::optional<booking::Gap> travellerFields() const;
    std::optional<booking::Gap> projectNumbers() const;
    std::optional<booking::Gap> approvers() const;
    std::optional<booking::Gap> paymentTypes() const;
    // The order parameters of a form that passed every check.
    void build();
    void buildLists();
    void buildRemarks();
    void buildApprovers();
    void buildFareReasons();
    void buildPayment();
    void buildAuthorisationNo();
    void send(Done done);
    static Outcome answer(const net::Reply &reply);

    bool businessTrip() const;
    bool customerHas(const QString &role) const;

    booking::OrderForm *form() const;

    FillInSetup *m_setup;
    ApproverLevels *m_levels;
    bool m_sending = false;
};
