#pragma once

#include <QUrl>

class QNetworkReply;

namespace platform {

// A redirect met by one of the app's own requests, which Qt leaves to the
// Exchange that sent it. The exchange follows one only to an address
// isSafeWebAddress allows, each hop a reply of its own with a bounded body
// of its own, and ends as failed otherwise. One whose Location names no
// address ends it at once, with nothing sent again, and so does one that
// keeps the request (307, 308) when the request carried a body.
class Redirect
{
public:
    // As many as a web browser follows for one address.
    static constexpr int kMaxHops = 20;

    // The redirect a finished reply left to its sender ended at; none when it
    // ended otherwise.
    explicit Redirect(const QNetworkReply *reply);

    bool isRedirect() const { return m_isRedirect; }
    // Whether its Location names an address to go to.
    bool leadsSomewhere() const { return m_isRedirect && m_target.isValid(); }
    // Whether it may be followed after hopsSoFar others: to an address the
    // rule allows, and not round and round.
    bool mayFollow(int hopsSoFar) const;
    // The address redirected to, resolved against the reply's own; empty
    // when it leads nowhere.
    QUrl target() const { return m_target; }
    // Whether the next hop sends the request again as it was, method and
    // body (307, 308), rather than asking for the target with GET.
    bool keepsRequest() const { return m_keepsRequest; }

private:
    bool m_isRedirect = false;
    QUrl m_target;
    bool m_keepsRequest = false;
};

} // namespace platform
