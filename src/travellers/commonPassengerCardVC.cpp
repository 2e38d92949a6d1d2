/*
 * Shows one traveller's documents as table sections and edits them in a working copy, dataArr.
 * Opening the page loads the list through m_list and copies it into dataArr on success; rows,
 * pop-ups and text fields then write straight into dataArr by section number. Saving checks every
 * document, hands the whole array back to m_list, announces the first document's summary and
 * leaves the page. Adding, deleting and picking a value end in reloadData, which keeps the section
 * numbers held by the cells in step with the array.
 */
#include "commonPassengerCardVC.h"

#include "PackedTexts.h"
#include "platform/Alert.h"

#include "TravellerReaders.h"
#include "TravellerRequests.h"
#include "ui/DocumentTypes.h"

#include "platform/BarButtonItem.h"
#include "platform/Clock.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "ui/Button.h"
#include "ui/KSKRoundCornerCell.h"
#include "ui/PopTableView.h"
#include "ui/UIViewGeometry.h"
#include "ui/UWDatePickerView.h"

#include <QDate>
#include <QJsonArray>
#include <QLabel>

namespace {

QString today()
{
    return platform::Clock::today().toString(QStringLiteral("yyyy-MM-dd"));
}

// Qt tells a null QString from an empty one; a cleared field is stored as empty and non-null. The
// isEmpty checks in rightItem reject both.
QString typed(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

// The lambdas ask for userId() when a request is made, not here, because passengerModel is still
// unset while the constructor runs. They capture this, which is sound because m_list is a member
// and dies with the page.
commonPassengerCardVC::commonPassengerCardVC(QObject *parent)
    : NoNavViewController(parent)
    , m_list(ui::WholeListOperations{[this](QObject *context, net::ReplyHandler done) {
                                         travellers::travellerDocuments(userId(), context, std::move(done));
                                     },
                                     [this](const QJsonArray &elements, QObject *context, net::ReplyHandler done) {
                                         travellers::saveTravellerDocuments(userId(), elements, context,
                                                                            std::move(done));
                                     },
                                     travellers::readTravellerDocuments, travellers::readTravellerDocumentsSaved},
             this)
{
}

// Without a passenger this gives a null string instead of dereferencing the pointer.
QString commonPassengerCardVC::userId() const
{
    return passengerModel ? passengerModel->USER_UID : QString();
}

void commonPassengerCardVC::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("证件信息"));
    const int W = platform::Screen::width();
    // The sizes scale from a 375 by 667 layout. With H = 667, C is 603, so the table is 553 high
    // and the add button fills the 50 below it.
    const qreal C = platform::Screen::height() - 64;
    // Page background: the page's view fills itself from its palette, and no table or sheet lies above it.
    view()->setPalette(QPalette(Qt::white));

    commonPassengerTab = new platform::TableView(platform::TableView::Style::Grouped, view());
    commonPassengerTab->setGeometry(QRectF(0, 0, W, C * 553 / 603).toRect());
    commonPassengerTab->setBackgroundColor(QColor(235, 235, 235));
    commonPassengerTab->setShowsVerticalScrollIndicator(false);
    commonPassengerTab->setSeparatorColor(QColor(199, 199, 199));
    commonPassengerTab->setSeparatorInset(QMargins(W * 10 / 375, 0, W * 15 / 375, 0));
    commonPassengerTab->setDataSource(this);
    commonPassengerTab->setDelegate(this);

    addBtn = new ui::Button(view());
    addBtn->setGeometry(QRectF(0, C * 553 / 603, W, C * 50 / 603).toRect());
    addBtn->setStyleSheet(QStringLiteral("background: #079ceb;"));
    addBtn->setImage(platform::Images::named(QStringLiteral("icon_certificate_add")));
    QFont font;
    font.setPixelSize(16);
    addBtn->setFont(font);
    addBtn->setTitle(QStringLiteral("  增加证件"));
    connect(addBtn, &QPushButton::clicked, this, [this] { addNewArr(); });

    SeleKBtn = platform::BarButtonItem::withTitle(
        QStringLiteral("保存"), [this] { rightItem(); }, this);
    navigationItem().setRightBarButtonItem(SeleKBtn);
    // Comes last because the completion reloads commonPassengerTab, which has to exist by then.
    readCardDataList();
}

// A failed load leaves dataArr as it was, so rows already on the page survive. The table is
// reloaded either way.
void commonPassengerCardVC::readCardDataList()
{
    m_list.load([this](const QString &failure) {
        if (failure.isEmpty())
            dataArr = m_list.modelArray;
        commonPassengerTab->reloadData();
    });
}

qreal commonPassengerCardVC::heightForFooterInSection(platform::TableView *, int)
{
    return (platform::Screen::height() - 64) * 10.0 / 603;
}

// Builds a new cell on every call instead of reusing one, so the handlers connected below belong
// to exactly one section. Row 0 holds the delete button, rows 1 to 4 the type, name, number and
// expiry.
platform::TableViewCell *commonPassengerCardVC::cellForRowAtIndexPath(platform::TableView *table,
                                                                      const platform::IndexPath &indexPath)
{
    const int W = platform::Screen::width();
    const int s = indexPath.section;
    const Sys_User_NOModel &document = dataArr.at(s);
    auto *cell = new KSKRoundCornerCell(table, platform::TableViewCell::Style::Value1, QString(), 0, indexPath, 0.6,
                                        QColor(199, 199, 199));
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->textLabel()->setStyleSheet(QStringLiteral("color: rgb(109,109,109);"));
    cell->detailTextLabel()->setStyleSheet(QStringLiteral("color: rgb(51,51,51);"));
    QFont font;
    font.setPixelSize(W * 14 / 375);
    cell->detailTextLabel()->setFont(font);
    const int row = indexPath.row;
    if (row == 0) {
        auto *remove = new ui::Button(cell->contentView());
        remove->setObjectName(QStringLiteral("deleteDocument"));
        remove->setImage(platform::Images::named(QStringLiteral("icon_certificate_delete")));
        // At W = 375 and a height of 667 this is x = 296, y = 6, 41 wide and 31 high.
        remove->setGeometry(
            QRectF(334.0 / 375 * W - 38, 6.0 / 375 * W, 41.0 / 375 * W, (platform::Screen::height() - 64) * 31.0 / 603)
                .toRect());
        // The section is captured by value and is right only until the array shifts, so click
        // reloads the table after each removal.
        connect(remove, &QPushButton::clicked, this, [this, s] { click(s); });
        cell->setSeparator(false, QMargins(W, 0, 0, 0), QColor());
        return cell;
    }
    // Row 0 has returned above, so rows 1 to 4 map to entries 0 to 3 of both lists.
    cell->textLabel()->setText(iconTypeName.value(row - 1));
    cell->imageView()->setPixmap(platform::Images::named(iconImage.value(row - 1)));
    switch (row) {
    case 1:
        cell->detailTextLabel()->setText(document.USERNO_TYPE);
        cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
        break;
    case 2:
    case 3: {
        auto *field = new platform::TextField(cell->contentView());
        // At W = 375 the field starts at 125 and ends at 360, which leaves 15 free on the right,
        // the same as the separator inset.
        field->setGeometry(W / 3, 0, W * 235 / 375, 45);
        field->setPlaceholderText(QStringLiteral("请输入"));
        field->setStyleSheet(QStringLiteral("color: rgb(51,51,51); border: none; background: transparent;"));
        field->setFont(font);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field->setClearButtonEnabled(true);
        // Gives each field its own object name: in section 1 the name field is field101 and the
        // number field field201. The two ranges stay apart up to 100 sections.
        const int tag = (row == 2 ? 100 : 200) + s;
        field->setObjectName(QStringLiteral("field%1").arg(tag));
        field->setText(row == 2 ? document.USERNO_NAME : document.USERNO_NO);
        // Typed text goes into dataArr without a reload, since rebuilding the cells would replace
        // the field in use. The bounds check covers a signal from a cell whose section has since
        // been removed.
        connect(field, &platform::TextField::didChange, this, [this, s, row](const QString &text) {
            if (s >= dataArr.size())
                return;
            (row == 2 ? dataArr[s].USERNO_NAME : dataArr[s].USERNO_NO) = typed(text);
        });
        break;
    }
    // With five rows in a section, only row 4, the expiry, gets here.
    default:
        cell->detailTextLabel()->setText(document.shownExpiry());
        cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
        break;
    }
    return cell;
}

// Only the type and expiry rows open a chooser; name and number are edited in their own fields,
// and row 0 has its button.
void commonPassengerCardVC::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    if (indexPath.row == 1)
        chooseType(indexPath.section);
    else if (indexPath.row == 4)
        timePick(indexPath.section);
}

void commonPassengerCardVC::chooseType(int section)
{
    PopTableView *pop = PopTableView::popView();
    pop->setDataSource(ui::documentTypes());
    pop->setSeleStr(dataArr.value(section).USERNO_TYPE);
    // The array may have shrunk while the pop-up was open, so the section is checked again before
    // it is written.
    connect(pop, &PopTableView::popSelectedBlock, this, [this, section](const QString &type) {
        if (section >= dataArr.size())
            return;
        dataArr[section].USERNO_TYPE = type;
        commonPassengerTab->reloadData();
    });
}

void commonPassengerCardVC::timePick(int section)
{
    // The picker's callback brings only a date and a type, so the section has to be remembered
    // here for getSelectDate.
    indexSeation = section;
    UWDatePickerView *picker = UWDatePickerView::instanceDatePickerView();
    picker->setDelegate(this);
    picker->type = 0;
    picker->show();
}

// Accepts only type 0, the one timePick sets, and drops the date if the remembered section no
// longer exists.
void commonPassengerCardVC::getSelectDate(const QString &date, qint32 type)
{
    if (type != 0 || indexSeation >= dataArr.size())
        return;
    dataArr[indexSeation].USERNO_HASTIME = date;
    commonPassengerTab->reloadData();
}

// The new document goes to the end, so existing sections keep their numbers. It starts with today
// as expiry; the user still has to supply whatever rightItem finds empty.
void commonPassengerCardVC::addNewArr()
{
    Sys_User_NOModel document;
    document.USERNO_HASTIME = today();
    document.USER_ID = userId();
    dataArr.append(document);
    commonPassengerTab->reloadData();
}

// The last remaining document is replaced by a blank one, so deleting never empties the page.
// Otherwise later documents move up: after click(1) on three documents, the former section 2 is
// section 1.
void commonPassengerCardVC::click(int section)
{
    if (dataArr.size() == 1) {
        Sys_User_NOModel blank;
        blank.USERNO_HASTIME = today();
        dataArr[0] = blank;
    } else if (section < dataArr.size()) {
        dataArr.removeAt(section);
    }
    commonPassengerTab->reloadData();
}

// Stops at the first gap, so one alert is shown at a time, in the order type, name, number,
// expiry. An empty array passes the loop and goes on to saveCard.
void commonPassengerCardVC::rightItem()
{
    for (const Sys_User_NOModel &document : std::as_const(dataArr)) {
        QString failure;
        if (document.USERNO_TYPE.isEmpty())
            failure = QStringLiteral("请选择证件类型!");
        else if (document.USERNO_NAME.isEmpty())
            failure = QStringLiteral("请填写证件名!");
        else if (document.USERNO_NO.isEmpty())
            failure = QStringLiteral("请填写证件号!");
        else if (document.USERNO_HASTIME.isEmpty())
            failure = QStringLiteral("请选择证件有效期!");
        if (!failure.isEmpty()) {
            platform::Alert::show(QStringLiteral("温馨提示"), failure, {});
            return;
        }
    }
    saveCard();
}

void commonPassengerCardVC::saveCard()
{
    // Saving replaces every document: the core sends nothing before a load succeeded.
    m_list.save(dataArr, QStringLiteral("证件修改失败,请重试!"), [this](const QString &failure) {
        // On failure the page stays open with dataArr untouched, so the user can try again.
        if (!failure.isEmpty()) {
            platform::Alert::show(QStringLiteral("温馨提示"), failure, {});
            return;
        }
        // Sent before the page is popped, while this object and its array are certainly still
        // there.
        emit card_Block(dataArr.isEmpty() ? QStringLiteral("") : dataArr.first().summary());
        navigationController()->popViewControllerAnimated(true);
    });
}
