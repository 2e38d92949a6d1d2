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
    m_target = reply->url().resolved(moved.toUrl());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_keepsRequest = status == 307 || status == 308;
}

bool Redirect::mayFollow(int hopsSoFar) const
{
    return m_isRedirect && hopsSoFar < kMaxHops && isSafeWebAddress(m_target);
}

} // namespace platform
