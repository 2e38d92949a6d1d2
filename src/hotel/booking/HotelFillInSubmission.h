#pragma once

#include "booking/FormRow.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class HotelFillInSetup;

namespace net {
class Reply;
}

// "下一步" of a hotel fill-in page: the checks in their fixed order, the
// order cache parameters and "Add_Cache_Data" ("Add_Cache_Data_Sign").
// Widget-free: the approvers come from the page's approver levels.
class HotelFillInSubmission : public QObject
{
    Q_OBJECT
public:
    struct Outcome
    {
        enum class Kind {
            Gap,    // a check failed: the message to show
            Failed, // the service did not cache the order
            Cached, // cached under the search code: the confirm page follows
        };
        Kind kind = Kind::Gap;
        QString message;
    };
    using Done = std::function<void(const Outcome &)>;

    // The approvers of the order: the message that stops it, or the list sent.
    struct Approvers
    {
        std::optional<QString> stop;
        QJsonArray list;
    };
    // needsApproval: the record's flag.
    std::function<Approvers(bool needsApproval)> approvers;

    explicit HotelFillInSubmission(HotelFillInSetup *setup, QObject *parent = nullptr);

    // Checks, builds nextDict and sends it; done runs once per attempt that
    // got that far. Without a form it does nothing; while an order is on its
    // way a further call sends nothing and done is not called for it.
    void submit(Done done);
    bool isSending() const { return m_sending; }

    // The order parameters, kept between attempts.
    QJsonObject nextDict;

private:
    void installChecks();
    std::optional<booking::Gap> noGuest() const;
    std::optional<booking::Gap> guarantee() const;
    std::optional<booking::Gap> nationality() const;
    std::optional<booking::Gap> roomsAndGuests() const;
    std::optional<booking::Gap> approverCheck() const;
    std::optional<booking::Gap> arrival() const;
    std::optional<booking::Gap> authorisation() const;
    std::optional<booking::Gap> travelMatter() const;
    void build();
    void buildGuarantee();
    void send(Done done);

    bool strictCustomer() const;

    HotelFillInSetup *m_setup;
    bool m_sending = false;
};
