#pragma once

#include "AP_ApprovalTableView.h"
#include "AP_BackTableView.h"
#include "AP_ChooseBackTableView.h"
#include "AP_PayView.h"

#include "platform/Cover.h"
#include "platform/KeyboardAvoidance.h"
#include "platform/TableView.h"
#include "ui/paymentView.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <optional>

class ApproverLevels;
class FillInSetup;

namespace booking {
class OrderForm;
}
namespace platform {
class TextField;
class ViewController;
} // namespace platform

// What the user does on the fill-in page between its set-up and "下一步":
// a row tap opens its chooser and writes the choice into the order form;
// travellers are chosen, edited and deleted; insurance copies, payment type,
// approvers, department and the message to the approvers are chosen; the two
// text fields are filtered and stored. The page draws the form and hears the
// rest through the signals.
class FillInActions : public QObject
{
    Q_OBJECT
public:
    // Tags of the page's two text fields.
    static constexpr int AuthorisationField = 111;
    static constexpr int ContactField = 222;
    static constexpr int MaxFieldLength = 12;

    // page: the screen whose view holds the pop-ups and whose stack takes the pickers.
    FillInActions(FillInSetup *setup, ApproverLevels *levels, platform::ViewController *page);
    // The table the authorisation field sits in, kept above the keyboard.
    void setTable(QWidget *table) { m_table = table; }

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

    // The reason chooser over the row at indexPath; the choice goes into that
    // row. options: the company's comma-separated reasons ("其它" is added last).
    void chooseReason(const platform::IndexPath &indexPath, const QString &options);

    // Whether a field keeps an edit: the range [start, start + length) of
    // before becoming replacement. Letters and digits only, at most 12 in
    // all; with laterAllowed also "后补" (the number is handed in later).
    static bool acceptsEdit(const QString &before, int start, int length, const QString &replacement,
                            bool laterAllowed);
    // Whether the page's customer may hand the authorisation number in later.
    bool authorisationLaterAllowed() const;

    // The message to the approvers; none while the row shows its placeholder.
    std::optional<QString> text2() const { return m_text2; }

signals:
    // The travellers were chosen again or one was deleted (and some are left).
    void travellersChanged();
    // A department was chosen in the tree from the department row of a section.
    void departmentChosen(const QVariantMap &department, int section);
    // The bottom bar's total after a change of travellers or insurance.
    void totalChanged(const QString &text);

public:
    // The pop-ups, null until first opened.
    platform::Cover *chooseBackTableView() const { return m_chooseCover; }
    paymentView *popView() const { return m_popView; }
    AP_ChooseBackTableView *chooseVC() const { return m_chooseVC; }
    platform::Cover *backView() const { return m_backView; }
    AP_BackTableView *backInsurance() const { return m_backInsurance; }
    // Kept for a payment choice and an approver list that no row opens;
    // made on first call.
    AP_PayView *pay();
    platform::Cover *topPay() const { return m_topPay; }
    AP_ApprovalTableView *oneApproval();
    platform::Cover *twoApproval() const { return m_twoApproval; }

private:
    void editTraveller(int row);
    void openDepartment(int section);
    void openMessageEditor(const platform::IndexPath &indexPath);
    void openPayment();
    void paymentChosen(const QString &payment);
    void insuranceChosen(int copies);
    void messageWritten(const QString &text);
    void reasonChosen(const platform::IndexPath &indexPath, const QString &reason);
    void fieldEnded(platform::TextField *field, int tag);
    void moveChooserUp(QObject *chooser);

    booking::OrderForm *form() const;
    void updateTotal();

    platform::Cover *ensureChooseCover();
    platform::Cover *makeCover();
    void layoutPopUps(int w, int h);

    FillInSetup *m_setup;
    QPointer<ApproverLevels> m_levels;
    QPointer<platform::ViewController> m_page;
    QPointer<QWidget> m_table;
    std::optional<QString> m_text2;
    QPointer<platform::Cover> m_chooseCover;
    QPointer<paymentView> m_popView;
    QPointer<AP_ChooseBackTableView> m_chooseVC;
    QPointer<platform::Cover> m_backView;
    QPointer<AP_BackTableView> m_backInsurance;
    QPointer<platform::Cover> m_topPay;
    QPointer<AP_PayView> m_pay;
    QPointer<platform::Cover> m_twoApproval;
    QPointer<AP_ApprovalTableView> m_oneApproval;
    QPointer<platform::KeyboardAvoidance> m_keyboard;
};
