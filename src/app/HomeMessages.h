#pragma once

#include "platform/RichText.h"

#include <QList>
#include <QString>

// The home page's order messages and tab badges, made from the count texts
// of the last successful order-event poll.
class HomeMessages
{
public:
    struct Message
    {
        QString text;
        QList<platform::RichText::Span> spans; // the count highlighted
    };

    static const QString kNoTrips; // the row shown when there is no message

    // A count shows (as a badge or a message) unless it is absent, empty or "0".
    static bool shows(const QString &count);
    // The badge text for a count: null (no badge) when it does not show.
    static QString badgeFor(const QString &count);

    // Approvals, then rebooking fees, then trips today; the counts drawn
    // bold in highlightFontSize.
    static QList<Message> build(const QString &checkCount, const QString &signPayCount, const QString &ticketCount,
                                qreal highlightFontSize);
};
