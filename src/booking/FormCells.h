#pragma once

#include "FormRow.h"

#include "platform/IndexPath.h"

#include <QFont>
#include <QObject>
#include <QVariantMap>

namespace platform {
class TableView;
class TableViewCell;
class TextField;
} // namespace platform

namespace booking {

class OrderForm;

// How a page draws the shared rows beyond what each row says: the value
// rows' font, whether one lights up while pressed, its grey outline and how a
// screen reader names it, and which cells the page's entry and traveller
// rows are (their frames differ from page to page).
struct FormLook
{
    QFont font;
    bool highlights = false;
    qreal border = 0;
    // By its title alone (or the row's own name); else by the texts it shows.
    bool namedByTitle = false;

    // The contact mobile: ContactPhoneCell, or AP_UITableViewTELCell.
    enum class Phone { ContactPhone, Tel };
    Phone phone = Phone::ContactPhone;
    // The authorisation number: TableViewTELCell, or AuthorizationCell.
    enum class Number { Tel, Authorization };
    Number number = Number::Tel;
    // A traveller: AP_User_NameTableViewCell with the document, the same
    // with the department alone, or train_OrderThreeTableViewCell.
    enum class Travellers { Named, Guests, Train };
    Travellers travellers = Travellers::Named;
};

// The one drawer of the rows an order form's pages share: a value row (the
// icon, the title, and the value or its placeholder, in the row's colours;
// the department, cost-centre and approver rows among them), an entry row
// (the contact mobile, the authorisation number: what is typed goes into the
// form as the editing ends, the clear button empties it) and a traveller row.
// Every text, image and colour comes from the row; the look says only which
// cells. The kinds a page draws itself (legs, the train and its seats, the
// rooms) are left to the page.
class FormCells : public QObject
{
    Q_OBJECT
public:
    // form: the rows drawn by place and the one the entry rows type into; none for a page that draws rows of its own making.
    FormCells(OrderForm *form, FormLook look, QObject *parent = nullptr);

    // Whether the rows of the kind are drawn here.
    static bool draws(Kind kind);

    // The cell of the form's row at a place; null for a row the page draws itself.
    platform::TableViewCell *cell(platform::TableView *table, const platform::IndexPath &at);

    platform::TableViewCell *valueRow(platform::TableView *table, const FormRow &row);
    platform::TableViewCell *entryRow(platform::TableView *table, const FormRow &row);
    platform::TableViewCell *travellerRow(platform::TableView *table, const QVariantMap &traveller, int row);

    // The field of a cell made for an entry row; null for any other.
    static platform::TextField *entryField(platform::TableViewCell *cell);

signals:
    // A cell was made for a row of the kind (Kind::Traveller for a traveller),
    // before it is first drawn: the page hooks to it what is its own, as a
    // field's filter or a traveller's insurance buttons.
    void cellMade(booking::Kind kind, platform::TableViewCell *cell);
    // A traveller row's delete button, with the traveller's place.
    void travellerDeleted(int row);

private:
    platform::TableViewCell *phoneCell(platform::TableView *table, const FormRow &row);
    platform::TableViewCell *numberCell(platform::TableView *table, const FormRow &row);
    void hearEntry(Kind kind, platform::TableViewCell *cell, platform::TextField *field);
    void typeInto(Kind kind, const QString &text);

    OrderForm *m_form;
    FormLook m_look;
};

} // namespace booking
