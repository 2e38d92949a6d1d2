/*
 * Turns the joined order numbers of a reply into lists of new ones, and those into local
 * notifications. announce splits each text, diffs it against the file of its kind and updates that
 * file; notify works only from the Announced it is given. The files are rewritten before notify
 * runs, so numbers from a result that is never passed to notify don't count as new while they stay
 * listed.
 */
#include "OrderReminders.h"

#include "KNSLocalNotification.h"
#include "MessageDataModel.h"
#include "net/DataBase.h"

namespace {

const QString kApprovalsFile = QStringLiteral("pushOrder.plist");
const QString kTripsFile = QStringLiteral("pushTickValue.plist");
const QString kFeesFile = QStringLiteral("pushSignPay.plist");

const QString kNotificationKey = QStringLiteral("localNotificationKey");
constexpr int kNotificationDelaySeconds = 2;

// A file that is missing or unreadable counts as no numbers.
QStringList stored(const DataBase &base, const QString &file)
{
    QStringList out;
    for (const QVariant &number : base.arrayWithContentsOfFile(file).value_or(QVariantList()))
        out << number.toString();
    return out;
}

void store(const DataBase &base, const QString &file, const QStringList &numbers)
{
    base.senderWithKeepCatalogue(file, QVariant(QVariantList(numbers.begin(), numbers.end())));
}

// Diffs one kind against its file; the file takes the reply's numbers when
// it listed some, or always when emptyClears.
QStringList diffAndStore(const DataBase &base, const QString &file, const QStringList &current, bool emptyClears)
{
    // The diff has to come before the store: with A, B on file and B, C in the reply, fresh is C.
    // Storing first would compare the reply with itself and find nothing new.
    const QStringList fresh = OrderReminders::newNumbers(current, stored(base, file));
    // With emptyClears false, an empty reply leaves the old numbers on file, so an order that
    // drops out and returns is not announced twice. For approvals the file is emptied, and a
    // returning number is new again.
    if (emptyClears || !current.isEmpty())
        store(base, file, current);
    return fresh;
}

void notifyNew(const QStringList &fresh, const QString &text, int tag)
{
    if (fresh.isEmpty())
        return;
    KNSLocalNotification::registerLocalNotification(kNotificationDelaySeconds, text.arg(fresh.size()), kNotificationKey,
                                                    tag);
}

} // namespace

QStringList OrderReminders::numbersIn(const QString &joined)
{
    return joined.split(u'|', Qt::SkipEmptyParts);
}

QStringList OrderReminders::newNumbers(const QStringList &current, const QStringList &stored)
{
    QStringList out;
    for (const QString &number : current) {
        if (!stored.contains(number))
            out << number;
    }
    return out;
}

OrderReminders::Announced OrderReminders::announce(const MessageDataModel &events, const DataBase &base)
{
    Announced a;
    a.orderArr = numbersIn(events.CheckValue);
    a.pushOrderArr = diffAndStore(base, kApprovalsFile, a.orderArr, true);
    a.pushSignPayOrderArr = diffAndStore(base, kFeesFile, numbersIn(events.Sign_Pay_Value), false);
    a.pushTickOrderArr = diffAndStore(base, kTripsFile, numbersIn(events.TicketValue), false);
    return a;
}

void OrderReminders::notify(const Announced &announced)
{
    notifyNew(announced.pushOrderArr, QStringLiteral("您有%1个新的待审批航班。请查看..."), 3);
    notifyNew(announced.pushSignPayOrderArr, QStringLiteral("您有%1个新的待支付航班。请查看..."), 2);
    notifyNew(announced.pushTickOrderArr, QStringLiteral("您有%1个新的待出行航班。请查看..."), 1);
}
