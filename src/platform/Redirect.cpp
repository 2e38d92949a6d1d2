#include "Redirect.h"

#include "WebAddress.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace platform {

Redirect::Redirect(const QNetworkReply *reply)
{
    const QVariant moved = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    // Qt fails a 307 or 308 whose body it cannot send again, though it was
    // not to follow it: the redirect stands, and its sender has the body.
    const bool ended = reply->error() == QNetworkReply::NoError || reply->error() == QNetworkReply::ContentReSendError;
    if (!ended || !moved.isValid())
        return;
    m_isRedirect = true;
    // Qt names a target even when the Location is missing or empty, and an
    // empty one resolves to the request's own address: such a redirect, or
    // one to no address at all, leads nowhere.
    const QUrl location = moved.toUrl();
    if (!location.isEmpty() && location.isValid())
        m_target = reply->url().resolved(location);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_keepsRequest = status == 307 || status == 308;
}

bool Redirect::mayFollow(int hopsSoFar) const
{
    return leadsSomewhere() && hopsSoFar < kMaxHops && isSafeWebAddress(m_target);
}

} // namespace platform
