#pragma once

#include "pathModel.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

// What the user chose on the rebooking application: passengers by PE_ID and
// segment, in the order chosen, and a new day per segment. Kept apart from
// the rows, which are rebuilt whenever they come into view. No widgets.
class RebookingChoice
{
public:
    struct Head
    {
        QString peId;
        int segment = 0; // position in the order's segments, from 0
        bool operator==(const Head &) const = default;
    };

    // Marks or unmarks a passenger; a passenger stands in the choice once.
    void setChosen(const QString &peId, int segment, bool chosen);
    bool isChosen(const QString &peId, int segment) const;
    const QList<Head> &heads() const { return m_heads; }

    void setDate(int segment, const QDate &day);
    void clearDate(int segment);
    QDate dateOf(int segment) const { return m_dates.value(segment); }
    bool hasDate(int segment) const { return m_dates.contains(segment); }

    // The check of the bottom button, entry by entry in the order chosen;
    // then the trip as a whole: no segment may leave before the one before
    // it lands, each at its new day when it is moved (OutOfOrder).
    enum class Failure { None, NoPassenger, NoDate, SameDay, OutOfOrder };
    struct Check
    {
        Failure failure = Failure::None;
        int segment = -1; // the segment that failed
        QString peIds;    // "PE_IDS" when nothing failed
    };
    Check check(const QList<pathModel> &segments) const;

    // "PE_ID,new departure,departure time,arrival time,flight,cabin,airline,new arrival".
    static QString entry(const QString &peId, const pathModel &segment, const QDate &newDay);
    // The arrival day moved by as many calendar days as the departure moves;
    // empty when the segment's dates are not days.
    static QString movedArrival(const pathModel &segment, const QDate &newDay);
    // "2016年05月10日", as the calendar words a day.
    static QString dayText(const QDate &day);

private:
    // The moved segment that leaves before the one before it lands, or lands
    // after the one after it leaves (of two moved, the one chosen later); -1
    // when the trip still flies in order.
    int outOfOrder(const QList<pathModel> &segments) const;
    // A new day with a chosen passenger; a day nobody goes with is not sent.
    bool isMoved(int segment) const;

    QList<Head> m_heads;
    QHash<int, QDate> m_dates;
};
