#include "RebookingChoice.h"

namespace {

QDate dayOf(const QString &dateText)
{
    return QDate::fromString(dateText.left(10), QStringLiteral("yyyy-MM-dd"));
}

} // namespace

void RebookingChoice::setChosen(const QString &peId, int segment, bool chosen)
{
    const Head head{peId, segment};
    const qsizetype at = m_heads.indexOf(head);
    if (chosen && at < 0)
        m_heads.append(head);
    else if (!chosen && at >= 0)
        m_heads.removeAt(at);
}

bool RebookingChoice::isChosen(const QString &peId, int segment) const
{
    return m_heads.contains(Head{peId, segment});
}

void RebookingChoice::setDate(int segment, const QDate &day)
{
    m_dates.insert(segment, day);
}

void RebookingChoice::clearDate(int segment)
{
    m_dates.remove(segment);
}

RebookingChoice::Check RebookingChoice::check(const QList<pathModel> &segments) const
{
    Check result;
    if (m_heads.isEmpty()) {
        result.failure = Failure::NoPassenger;
        return result;
    }
    QStringList entries;
    for (const Head &head : m_heads) {
        const pathModel segment = segments.value(head.segment);
        if (!hasDate(head.segment)) {
            result.failure = Failure::NoDate;
            result.segment = head.segment;
            return result;
        }
        const QDate day = dateOf(head.segment);
        if (day.toString(QStringLiteral("yyyy-MM-dd")) == segment.SAIL_SDATE.left(10)) {
            result.failure = Failure::SameDay;
            result.segment = head.segment;
            return result;
        }
        entries.append(entry(head.peId, segment, day));
    }
    result.peIds = entries.join(u'|');
    return result;
}

QString RebookingChoice::entry(const QString &peId, const pathModel &segment, const QDate &newDay)
{
    return QStringList{peId,
                       newDay.toString(QStringLiteral("yyyy-MM-dd")),
                       segment.SAIL_STIME,
                       segment.SAIL_ETIME,
                       segment.SAIL_ACFLIGHTNO,
                       segment.SAIL_SEAT,
                       segment.SAIL_ACNAME,
                       movedArrival(segment, newDay)}
        .join(u',');
}

QString RebookingChoice::movedArrival(const pathModel &segment, const QDate &newDay)
{
    const QDate departure = dayOf(segment.SAIL_SDATE);
    const QDate arrival = dayOf(segment.SAIL_EDATE);
    if (!departure.isValid() || !arrival.isValid() || !newDay.isValid())
        return {};
    return arrival.addDays(departure.daysTo(newDay)).toString(QStringLiteral("yyyy-MM-dd"));
}

QString RebookingChoice::dayText(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy年MM月dd日"));
}
