/*
 * Builds the head cell of an application's detail once, from the record handed to the constructor.
 * The record is copied into applyModel before loadUI runs, and loadUI reads every text from that
 * copy. Positions are set there too, from the screen width, with no later layout step in this
 * class. Changing applyModel afterwards therefore does not alter what is shown; another
 * application needs a new cell.
 */
#include "interTicketOrderOneTableViewCell.h"

#include "ApplicationTexts.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"

#include <QLabel>

interTicketOrderOneTableViewCell::interTicketOrderOneTableViewCell(const QString &reuseIdentifier,
                                                                   const Sys_InternationalApply &apply, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
    , applyModel(apply)
{
    setSelectionStyle(SelectionStyle::None);
    loadUI();
}

void interTicketOrderOneTableViewCell::loadUI()
{
    const qreal SW = platform::Screen::width();
    const auto label = [this](const QString &colour, qreal size) {
        auto *label = new QLabel(contentView());
        label->setFont(platform::Fonts::system(size));
        label->setStyleSheet(QStringLiteral("color:%1;").arg(colour));
        return label;
    };
    // Ends 100 short of the right edge, which leaves room for the badge: on a width of 375 the
    // number stops at 275 and the badge starts at 325.
    DetailsAmountLabel = label(QStringLiteral("#6d6d6d"), 14);
    DetailsAmountLabel->setGeometry(15, 15, qRound(SW - 115), 18);
    DetailsAmountLabel->setText(QStringLiteral("申请单号: %1").arg(applyModel.IA_ID));

    // The badge scales with the screen from 50 at a width of 375; at 414 it is 55 wide and starts
    // at 359. It touches the right edge, so only its left corners are rounded.
    const int badge = qRound(SW * 50 / 375);
    orderDetailsStatus = new QLabel(applyModel.IA_STATES, contentView());
    orderDetailsStatus->setFont(platform::Fonts::system(SW * 12 / 375));
    orderDetailsStatus->setAlignment(Qt::AlignCenter);
    orderDetailsStatus->setStyleSheet(
        QStringLiteral("color:white;background:%1;border-top-left-radius:5px;border-bottom-left-radius:5px;")
            .arg(intl::stateColor(applyModel.IA_STATES)));
    orderDetailsStatus->setGeometry(qRound(SW) - badge, 15, badge, 25);

    goImageView = new platform::ImageView(contentView());
    goImageView->setImageNamed(QStringLiteral("icon_qucheng"));
    goImageView->setGeometry(15, 47, 14, 14);
    goDateWithPathLab = label(QStringLiteral("#333333"), SW * 18 / 375);
    goDateWithPathLab->setGeometry(39, 43, qRound(SW * 0.8), 22);
    goDateWithPathLab->setText(intl::outboundLine(applyModel));
    // On a one-way trip the two return widgets stay null, so code using them must check first.
    if (!intl::isReturn(applyModel))
        return;
    // The return pair sits 32 below the outbound one, the same amount heightFor adds for a return
    // trip (80 to 112). The two have to change together.
    toImagheView = new platform::ImageView(contentView());
    toImagheView->setImageNamed(QStringLiteral("icon_fancheng"));
    toImagheView->setGeometry(15, 79, 14, 14);
    toDateWithPathLab = label(QStringLiteral("#333333"), SW * 18 / 375);
    toDateWithPathLab->setGeometry(39, 75, qRound(SW * 0.8), 22);
    toDateWithPathLab->setText(intl::returnLine(applyModel));
}
