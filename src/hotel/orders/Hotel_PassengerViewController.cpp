/*
 * Shows one hotel guest as a fixed table of five rows and lets the user call them. viewDidLoad
 * fills the icon and title lists and then creates the table, which asks back through the data
 * source and delegate methods. Each cell combines the icon and title of its row number with a
 * value from seleModel, and the button in the first row leads to telBtn.
 */
#include "Hotel_PassengerViewController.h"

#include "platform/Dialler.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/Screen.h"

#include <QLabel>
#include <QPushButton>

Hotel_PassengerViewController::Hotel_PassengerViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void Hotel_PassengerViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("入住人信息"));
    // Both lists are indexed by row number and must stay in step with each other, with the switch
    // in cellForRowAtIndexPath and with the row count of five. They are filled before the table
    // gets its data source because the cells read them.
    m_icons = {QStringLiteral("ico_user_logo"), QStringLiteral("ico_dep"), QStringLiteral("ico_number"),
               QStringLiteral("ico_phone"), QStringLiteral("ico_user_guoji")};
    // The first title is empty because row 0 shows the guest's name instead.
    m_titles = {QString(), QStringLiteral("成本中心"), QStringLiteral("项目编号"), QStringLiteral("手机号"),
                QStringLiteral("国籍")};
    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    m_passengerTabel = new platform::TableView(platform::TableView::Style::Grouped, view());
    // The page's own width is used once it has one, otherwise the screen's. With a screen height
    // of 667 the table is 598 high: 603 times the factor.
    m_passengerTabel->setGeometry(0, 0, view()->width() > 0 ? view()->width() : W,
                                  qRound((H - 64) * 0.9917081260364843));
    m_passengerTabel->setBackgroundColor(QColor(235, 235, 235));
    m_passengerTabel->setShowsVerticalScrollIndicator(false);
    m_passengerTabel->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    m_passengerTabel->setSeparatorColor(QColor(199, 199, 199));
    m_passengerTabel->setSeparatorInset(QMargins(qRound(W * 0.02666666666666667), 0, qRound(W * 0.04), 0));
    m_passengerTabel->setDataSource(this);
    m_passengerTabel->setDelegate(this);
}

qreal Hotel_PassengerViewController::heightForRowAtIndexPath(platform::TableView *,
                                                             const platform::IndexPath &indexPath)
{
    return indexPath.row == 0 ? 65 : 40;
}

qreal Hotel_PassengerViewController::heightForHeaderInSection(platform::TableView *, int)
{
    return (platform::Screen::height() - 64) * 0.008291873963515755;
}

platform::TableViewCell *Hotel_PassengerViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                              const platform::IndexPath &indexPath)
{
    const int W = platform::Screen::width();
    const QFont arial = platform::Fonts::named(QStringLiteral("Arial"), W * 0.037333333333333336);
    const int row = indexPath.row;
    // A new cell is made on every request. Row 0 uses the subtitle style for the name with the
    // department text, the others a title with a value.
    auto *cell = new platform::TableViewCell(row == 0 ? platform::TableViewCell::Style::Subtitle
                                                      : platform::TableViewCell::Style::Value1);
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->imageView()->setPixmap(platform::Images::named(m_icons.value(row)));
    cell->textLabel()->setFont(arial);
    cell->detailTextLabel()->setFont(arial);
    cell->textLabel()->setStyleSheet(QStringLiteral("color:rgb(109,109,109);"));
    cell->detailTextLabel()->setStyleSheet(QStringLiteral("color:rgb(51,51,51);"));
    switch (row) {
    case 0: {
        cell->textLabel()->setText(seleModel.HP_USER_NAME);
        cell->detailTextLabel()->setText(seleModel.HP_USER_ORG);
        auto *call = new QPushButton(cell->contentView());
        call->setAccessibleName(QStringLiteral("拨打电话"));
        call->setIcon(platform::Images::icon(QStringLiteral("ico_call-contact-0")));
        call->setIconSize(QSize(30, 30));
        call->setFlat(true);
        call->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
        // The button is as tall as row 0 (65), so the two heights belong together. On a width of
        // 375 it spans 295 to 360, leaving 15 at the right edge.
        call->setGeometry(W - 80, 0, 65, 65);
        // With this as context object, Qt drops the connection when the controller is destroyed.
        connect(call, &QPushButton::clicked, this, [this] { telBtn(); });
        break;
    }
    case 3:
        cell->textLabel()->setText(m_titles.value(row));
        cell->detailTextLabel()->setText(seleModel.HP_USER_PHONE);
        break;
    case 4:
        cell->textLabel()->setText(m_titles.value(row));
        cell->detailTextLabel()->setText(seleModel.HP_USER_COUNTRY);
        break;
    // Rows 1 and 2 show their title only, with no value.
    default:
        cell->textLabel()->setText(m_titles.value(row));
        break;
    }
    return cell;
}

void Hotel_PassengerViewController::telBtn()
{
    // A guest without a number still gets the button; the dialler gets an empty number.
    platform::Dialler::call(seleModel.HP_USER_PHONE);
}
