#pragma once

#include "platform/TableView.h"

#include <QObject>
#include <QPointer>

class AP_FillInTheOrderTableViewController;

namespace platform {
class TextField;
}

// What the user does on the fill-in page between its set-up and "下一步":
// a row tap opens its chooser and writes the choice back into the page's
// section list; travellers are chosen, edited and deleted; insurance copies,
// payment type, approvers, department and the message to the approvers are
// chosen; the two text fields are filtered and stored.
class FillInActions : public QObject
{
    Q_OBJECT
public:
    explicit FillInActions(AP_FillInTheOrderTableViewController *page);

    // A tap on a row of the page's table.
    void didSelectRow(const platform::IndexPath &indexPath);
    // The traveller header's add button: the traveller picker.
    void addUserName();
    // A traveller row's delete button, with the row's index.
    void deleteUser(int row);
    // A traveller row's insurance button: go is 9300 + traveller (outbound) or
    // 9400 + traveller (return), to is 1 (outbound) or 2 (return).
    void openInsurance(int go, int to);
    // The page's two text fields: tag 111 the authorisation number, 222 the contact mobile.
    void attachTextField(platform::TextField *field, int tag);
    // Ends every editing on the page.
    void hideKeyBoard();

private:
    QPointer<AP_FillInTheOrderTableViewController> m_page;
};
