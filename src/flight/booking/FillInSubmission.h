#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class ApproverLevels;
class FillInSetup;

namespace net {
class Reply;
}

// "下一步" of the fill-in page: the company's checks in their fixed order,
// the order parameters, and "Add_IBE_Data".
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
    // The first check that fails, building nextDict on the way; none when the
    // order may be sent.
    std::optional<Outcome> checkAndBuild();
    std::optional<Outcome> checkReasons();
    std::optional<Outcome> checkCompanyFields();
    std::optional<Outcome> checkTravellers();
    std::optional<Outcome> buildLists();
    std::optional<Outcome> buildRemarks();
    std::optional<Outcome> buildApprovers();
    std::optional<Outcome> buildFareReasons();
    std::optional<Outcome> buildPayment();
    std::optional<Outcome> buildAuthorisationNo();
    void send(Done done);
    static Outcome answer(const net::Reply &reply);

    bool businessTrip() const;
    bool customerHas(const QString &role) const;

    FillInSetup *m_setup;
    ApproverLevels *m_levels;
    bool m_sending = false;
};
