/*
 * Shows one passenger as a six-row form: a name row with a call button, a documents row, and four
 * text fields. Each change in a field goes through NameFieldDidChange straight into the shared
 * record, so there is no separate draft, and leaving the page without saving keeps the edits in
 * that record. Saving sends the record's editable part and closes the page on success. The
 * documents row opens another page, whose returned summary replaces the row's text through a table
 * reload.
 */
#include "temporaryPassengerVC.h"

#include "PackedTexts.h"
#include "TravellerReaders.h"
#include "TravellerRequests.h"
#include "commonPassengerCardVC.h"
#include "platform/Alert.h"

#include "platform/BarButtonItem.h"
#include "platform/Dialler.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "ui/Button.h"
#include "ui/DatePoor.h"
#include "ui/UIViewGeometry.h"

#include <QLabel>
#include <QUrl>

namespace {

// Turns a null string into an empty one, so a field the user has cleared is stored as empty; code
// that asks isNull can tell the two apart.
QString typed(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

temporaryPassengerVC::temporaryPassengerVC(QObject *parent)
    : NoNavViewController(parent)
{
}

void temporaryPassengerVC::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("修改临时乘客信息"));
    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    MyTabelView = new platform::TableView(platform::TableView::Style::Grouped, view());
    // On a screen 667 high this gives (667 - 64) * 593 / 603 = 593.
    MyTabelView->setGeometry(QRectF(0, 0, W, (H - 64) * 593.0 / 603).toRect());
    MyTabelView->setScrollEnabled(false);
    MyTabelView->setBackgroundColor(QColor(235, 235, 235));
    MyTabelView->setShowsVerticalScrollIndicator(false);
    MyTabelView->setSeparatorColor(QColor(199, 199, 199));
    // Integer arithmetic scales the insets from a 375-wide screen: at 414 they become 11 and 16,
    // rounded down.
    MyTabelView->setSeparatorInset(QMargins(W * 10 / 375, 0, W * 15 / 375, 0));
    MyTabelView->setDataSource(this);
    MyTabelView->setDelegate(this);
    SeleKBtn = platform::BarButtonItem::withTitle(
        QStringLiteral("保存"), [this] { rightItem(); }, this);
    navigationItem().setRightBarButtonItem(SeleKBtn);
}

QString temporaryPassengerVC::documentText() const
{
    // Null and empty differ here. Null means the documents page has not reported yet, so the
    // record's own document is used below; empty means it reported that none is left to show.
    if (!m_returnedDocument.isNull())
        return m_returnedDocument.isEmpty() ? QStringLiteral("证件  无")
                                            : DatePoor::stringNSMakeRange(m_returnedDocument);
    // The third and fourth fields are joined, so at least four must be present before at(3) is
    // called; with fewer, the row says there is no document.
    const QStringList fields = travellers::firstDocumentFields(model ? model->Sys_User_NO : QString());
    if (fields.size() > 3)
        return DatePoor::stringNSMakeRange(QStringLiteral("%1/%2").arg(fields.at(2), fields.at(3)));
    return QStringLiteral("证件  无");
}

qreal temporaryPassengerVC::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    return indexPath.row == 0 ? 60 : 44;
}

platform::TableViewCell *temporaryPassengerVC::cellForRowAtIndexPath(platform::TableView *,
                                                                     const platform::IndexPath &indexPath)
{
    const int W = platform::Screen::width();
    const int row = indexPath.row;
    QFont font;
    font.setPixelSize(W * 14 / 375);
    // A new cell is built on every call, so nothing typed survives in the cell itself; after a
    // reload the fields are filled again from the record.
    platform::TableViewCell *cell = nullptr;
    if (row == 0) {
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Subtitle);
        cell->textLabel()->setText(model ? model->USER_NAME : QString());
        cell->detailTextLabel()->setText(model ? model->USER_ORGNAME : QString());
        auto *call = new ui::Button(cell);
        call->setObjectName(QStringLiteral("callButton"));
        call->setImage(platform::Images::named(QStringLiteral("ico_call-contact-0")));
        call->setGeometry(W - 80, 0, 65, 65);
        connect(call, &QPushButton::clicked, this, [this] { telBtn(); });
    } else {
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1);
        // Titles start at the second row, hence row - 1: row 2 takes entry 1. value() gives an
        // empty string when the index is out of range.
        cell->textLabel()->setText(titleArr.value(row - 1));
        if (row == 1) {
            cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
            cell->detailTextLabel()->setText(documentText());
        } else {
            auto *field = new platform::TextField(cell->contentView());
            // At 375 wide the field runs from 125 to 360, which leaves 15 at the right edge.
            field->setGeometry(W / 3, 0, W * 235 / 375, 45);
            field->setPlaceholderText(QStringLiteral("请输入"));
            field->setStyleSheet(QStringLiteral("color: rgb(51,51,51); border: none; background: transparent;"));
            field->setFont(font);
            field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            field->setClearButtonEnabled(true);
            // Rows 2 to 5 become tags 302 to 305, the numbers NameFieldDidChange switches on;
            // change both together.
            const int tag = 300 + row;
            field->setProperty("tag", tag);
            field->setObjectName(QStringLiteral("field%1").arg(tag));
            if (model) {
                const noCardPassengerMode &sub = model->noCardPassengerModel;
                // The order must follow titleArr: row 2 reads values[0], the phone, and row 5
                // reads values[3], the relation. The index is valid for rows 2 to 5 only.
                const QString values[] = {sub.USER_PHONE, sub.USER_EMAIL, sub.USER_ORIGIN, sub.USER_RELATION};
                field->setText(values[row - 2]);
            }
            // Connected after setText, so filling in the stored value is not taken for an edit.
            connect(field, &platform::TextField::didChange, this,
                    [this, tag](const QString &text) { NameFieldDidChange(tag, text); });
        }
    }
    cell->imageView()->setPixmap(platform::Images::named(imageArr.value(row)));
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->textLabel()->setFont(font);
    cell->textLabel()->setStyleSheet(QStringLiteral("color: rgb(109,109,109);"));
    cell->detailTextLabel()->setFont(font);
    cell->detailTextLabel()->setStyleSheet(QStringLiteral("color: rgb(51,51,51);"));
    return cell;
}

void temporaryPassengerVC::NameFieldDidChange(int tag, const QString &text)
{
    // Without a record there is nowhere to keep the text, so it is dropped.
    if (!model)
        return;
    noCardPassengerMode &sub = model->noCardPassengerModel;
    switch (tag) {
    case 302:
        sub.USER_PHONE = typed(text);
        break;
    case 303:
        sub.USER_EMAIL = typed(text);
        break;
    case 304:
        sub.USER_ORIGIN = typed(text);
        break;
    case 305:
        sub.USER_RELATION = typed(text);
        break;
    default:
        break;
    }
}

void temporaryPassengerVC::telBtn()
{
    // Dials the number as it stands in the record, including an edit not saved yet.
    if (model)
        platform::Dialler::open(QUrl(QStringLiteral("tel:%1").arg(model->noCardPassengerModel.USER_PHONE)));
}

void temporaryPassengerVC::rightItem()
{
    // A second tap while a save is under way is ignored, so one change is not sent twice.
    if (!model || m_saving)
        return;
    m_saving = true;
    // Only the editable part is sent; its USER_UID goes along as loaded, since no field of the
    // form changes it.
    travellers::updateTemporaryPassenger(
        net::dictionaryFrom(model->noCardPassengerModel), this, [this](const net::Reply &reply) {
            // Cleared before the outcome is examined, so after a failure the page stays open and
            // the user can save again.
            m_saving = false;
            const net::Result<> read =
                travellers::readPassengersChanged(reply, QStringLiteral("修改临时乘客信息失败,请重试!"));
            if (read.succeeded()) {
                navigationController()->popViewControllerAnimated(true);
                return;
            }
            platform::Alert::show(QStringLiteral("温馨提示"), read.message, {});
        });
}

void temporaryPassengerVC::didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath)
{
    if (indexPath.row != 1)
        return;
    table->deselectRowAtIndexPath(indexPath, true);
    auto *documents = new commonPassengerCardVC;
    // Hands over the same shared record, not a copy.
    documents->passengerModel = model;
    connect(documents, &commonPassengerCardVC::card_Block, this, [this](const QString &summary) {
        // A null summary is stored as empty, otherwise documentText would take it for "not
        // reported yet" and show the old document again.
        m_returnedDocument = summary.isNull() ? QStringLiteral("") : summary;
        // Safe for typed text because each change is already in the record from which the fields
        // are rebuilt.
        MyTabelView->reloadData();
    });
    navigationController()->pushViewController(documents, true);
}
