/*
 * Shows one passenger as a header and five rows, and opens a centred pop-up with all documents
 * when the first row is tapped. setModel drives the page: it turns the packed texts into row
 * objects, has the view built, then puts header and rows into the table. The table then asks this
 * class for cells made from mainDataArray. showDocuments and hideKeyBoard share view1 and popView,
 * which belong to the pop-up now open.
 */
#include "ModifyPassenger.h"

#include "AP_UserHeaderView.h"
#include "Certificates_Temp.h"
#include "PackedTexts.h"

#include "platform/Cover.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/DatePoor.h"

#include <QLabel>
#include <QVBoxLayout>

ModifyPassenger::ModifyPassenger(QObject *parent)
    : NoNavViewController(parent)
{
}

// Puts the fifth field before the fourth: "a,b,c,123,CA" gives "CA/123". Without a fourth field
// only the fifth is left; without a fifth the result is "/123".
QString ModifyPassenger::mileageText(const QString &sysUserMileage)
{
    if (sysUserMileage.isEmpty())
        return {};
    const QStringList fields = sysUserMileage.split(u',');
    QString text = fields.value(4);
    if (!fields.value(3).isEmpty())
        text = QStringLiteral("%1/%2").arg(text, fields.value(3));
    return text;
}

QStringList ModifyPassenger::documentEntries(const QString &sysUserNo)
{
    QStringList entries;
    // An empty input still comes back as one empty document, so the result then holds one empty
    // entry. For "1,N,护照,E1|2,N,护照" the entries are "护照/E1" and "护照".
    for (const QString &document : travellers::documents(sysUserNo)) {
        const QStringList fields = document.split(u',');
        QString entry = fields.value(2);
        if (!fields.value(3).isEmpty())
            entry = QStringLiteral("%1/%2").arg(entry, fields.value(3));
        entries.append(entry);
    }
    return entries;
}

QWidget *ModifyPassenger::loadView()
{
    QWidget *root = NoNavViewController::loadView();
    mainTableView = new platform::TableView(platform::TableView::Style::Plain, root);
    mainTableView->setTableFooterView(new QWidget);
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mainTableView);
    return root;
}

void ModifyPassenger::setModel(std::shared_ptr<passengerModel> passenger)
{
    // A null passenger is stored as well, which showDocuments allows for; rows and header are then
    // left as they were.
    model = std::move(passenger);
    if (!model)
        return;
    const QStringList fields = travellers::firstDocumentFields(model->Sys_User_NO);
    const QString document = QStringLiteral("%1/%2").arg(fields.value(2), fields.value(3));
    mainDataArray = {
        {{"img", "ico_certificate"}, {"title", "证件信息"}, {"subTitle", document}, {"number", 0}},
        {{"img", "ico_dep"}, {"title", "成本中心"}, {"subTitle", model->USER_CONSTCENTERNAME}, {"number", 1}},
        {{"img", "ico_phone"}, {"title", "手机号"}, {"subTitle", model->USER_PHONE}, {"number", 2}},
        {{"img", "ico_email"}, {"title", "邮箱"}, {"subTitle", model->USER_EMAIL}, {"number", 3}},
        {{"img", "ico_card"}, {"title", "里程卡"}, {"subTitle", mileageText(model->Sys_User_Mileage)}, {"number", 4}},
    };
    // Called for its effect: loadView creates mainTableView, which the header and the reload below
    // need.
    view();
    header = new AP_UserHeaderView;
    header->tel = model->USER_PHONE;
    header->name->setText(model->USER_NAME);
    header->org->setText(model->USER_ORGNAME);
    header->resize(platform::Screen::width(), 60);
    mainTableView->setTableHeaderView(header);
    mainTableView->reloadData();
}

void ModifyPassenger::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    // Page background: the page's view fills itself from its palette, and no table or sheet lies above it.
    view()->setPalette(QPalette(QColor(235, 235, 235)));
    setTitle(QStringLiteral("常旅客信息"));
}

platform::TableViewCell *ModifyPassenger::cellForRowAtIndexPath(platform::TableView *,
                                                                const platform::IndexPath &indexPath)
{
    const QJsonObject row = mainDataArray.value(indexPath.row);
    auto *cell =
        new platform::TableViewCell(platform::TableViewCell::Style::Value1, QStringLiteral("ModifyPassengerCell"));
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    QFont font;
    font.setPixelSize(14);
    for (QLabel *label : {cell->textLabel(), cell->detailTextLabel()}) {
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: #6d6d6d;"));
    }
    cell->imageView()->setPixmap(platform::Images::named(row.value("img").toString()));
    cell->textLabel()->setText(row.value("title").toString());
    const QString subTitle = row.value("subTitle").toString();
    // Row 0 is the document row that setModel puts first; its text goes through
    // DatePoor::stringNSMakeRange, while the other rows show theirs unchanged.
    // didSelectRowAtIndexPath relies on the same position.
    if (indexPath.row == 0) {
        cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
        cell->detailTextLabel()->setText(DatePoor::stringNSMakeRange(subTitle));
    } else {
        cell->detailTextLabel()->setText(subTitle);
    }
    return cell;
}

void ModifyPassenger::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    if (indexPath.row == 0)
        showDocuments();
}

void ModifyPassenger::showDocuments()
{
    // Takes down a pop-up that is still open, since view1 and popView are about to be overwritten.
    hideKeyBoard();
    const int W = platform::Screen::width();
    view1 = platform::Cover::show();
    if (!view1)
        return;
    // A tap on the cover and the block signal of popView both end in hideKeyBoard.
    connect(view1, &platform::Cover::tapped, this, [this] { hideKeyBoard(); });
    popView = new Certificates_Temp;
    connect(popView, &Certificates_Temp::block, this, &ModifyPassenger::hideKeyBoard);
    popView->title_1->setText(QStringLiteral("证件列表"));
    popView->dataSource = documentEntries(model ? model->Sys_User_NO : QString());
    view1->addCentered(popView, QSize(W - 40, 224));
    popView->dataTableView->reloadData();
}

// Removes the cover and forgets both pop-up pointers. With no cover up there is nothing to remove,
// so showDocuments can call it first.
void ModifyPassenger::hideKeyBoard()
{
    if (view1)
        view1->remove();
    view1 = nullptr;
    popView = nullptr;
}
