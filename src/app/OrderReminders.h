#pragma once

#include <QString>
#include <QStringList>

class DataBase;
struct MessageDataModel;

// The order numbers announced so far, kept per kind in a Documents file as
// of the last successful poll, and the local notifications for numbers not
// seen before.
class OrderReminders
{
public:
    struct Announced
    {
        QStringList orderArr;            // the approval numbers of this reply
        QStringList pushOrderArr;        // new approval numbers
        QStringList pushSignPayOrderArr; // new numbers with a rebooking fee to pay
        QStringList pushTickOrderArr;    // new trips today
    };

    // "A|B|C" → A, B, C; an empty text gives no numbers.
    static QStringList numbersIn(const QString &joined);
    // The numbers of current, in order, that stored lacks; a number twice is new twice.
    static QStringList newNumbers(const QStringList &current, const QStringList &stored);

    // Compares the reply with the stored files and brings the files up to
    // date: the approvals file always, the fee and trip files only when
    // their value lists numbers.
    static Announced announce(const MessageDataModel &events, const DataBase &base);
    // One notification per kind with new numbers: approvals, fees, trips.
    static void notify(const Announced &announced);
};
