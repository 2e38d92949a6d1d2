#include "refundPathTableViewCell.h"

#include "FlightOrderRules.h"
#include "detailButton.h"

#include "orders/OrderCellKit.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/Screen.h"

#include <QLabel>
#include <QPushButton>

namespace {

void fill(QWidget *w, const QString &hex)
{
    w->setAutoFillBackground(true);
    w->setStyleSheet(QStringLiteral("background-color: %1;").arg(hex));
}

const char *const SelectName = "selectBtn";

} // namespace

refundPathTableViewCell::refundPathTableViewCell(Style style, const QString &reuseIdentifier,
                                                 const QList<passengersModel> &proesonArr, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    using namespace orders::kit;
    const int W = platform::Screen::width();
    auto x = [W](qreal fraction) { return qRound(fraction * W); };
    QWidget *c = contentView();

    refundheaderView = new QWidget(c);
    refundheaderView->setGeometry(0, 0, W, 32);
    fill(refundheaderView, QStringLiteral("#d7edfb"));
    refunddetailPLabel =
        label(refundheaderView, QRect(0, 0, x(0.1013), 32), {}, QStringLiteral("#ffffff"), 16, Qt::AlignCenter);
    fill(refunddetailPLabel, QStringLiteral("#079ceb"));
    const int dateX = x(0.1013) + x(0.0133);
    refunddetailYearDate = label(refundheaderView, QRect(dateX, 0, x(0.4), 32), {}, QStringLiteral("#333333"), 14);
    refundplanNameLabel = label(refundheaderView, QRect(dateX + x(0.4), 0, x(0.3733), 32), {},
                                QStringLiteral("#333333"), 0.0373 * 375, Qt::AlignRight | Qt::AlignVCenter);
    refundplanNameImage = new platform::ImageView(refundheaderView);
    refundplanNameImage->setGeometry(dateX + x(0.4) - 22, 7, 18, 18);

    const int goX = x(0.1147);
    const int arriveX = W - x(0.3813);
    refundgoCityLabel = label(c, QRect(goX, 42, x(0.2667), 18), {}, QStringLiteral("#333333"), 14);
    refundarriveCityLabel = label(c, QRect(arriveX, 42, x(0.2667), 18), {}, QStringLiteral("#333333"), 14);
    refundgoCityDate = label(c, QRect(goX, 70, x(0.2), 23), {}, QStringLiteral("#333333"), 22);
    refundarriveCityDate = label(c, QRect(W - x(0.3147), 70, x(0.2), 23), {}, QStringLiteral("#333333"), 22);
    refundgoAirport = label(c, QRect(goX, 103, x(0.2667), 18), {}, QStringLiteral("#333333"), 14);
    refundtoAirport = label(c, QRect(W - x(0.3147), 103, x(0.2667), 18), {}, QStringLiteral("#333333"), 14);
    icon(c, QRect(W / 2 - 30, 50, 60, 10), QStringLiteral("icon_daoda"));
    refundintervalLabel =
        label(c, QRect(W / 2 - 50, 62, 100, 16), {}, QStringLiteral("#333333"), 0.032 * 375, Qt::AlignCenter);

    const QRect line(0, refundtoAirport->geometry().bottom() + 1 + 10, W, 1);
    separator(c, line);
    hintLabel = label(c, QRect(x(0.04), line.bottom() + 1 + x(0.0133), x(0.4), 18), QStringLiteral("请点击头像选择"),
                      QStringLiteral("#c7c7c7"), 14);

    num = 0;
    const int w = int((W - 0.1867 * W) / 6);
    const int top = hintLabel->geometry().bottom() + 1 + 10;
    for (int i = 0; i < proesonArr.size(); ++i) {
        const passengersModel &passenger = proesonArr.at(i);
        const QRect frame(35 + (i % 4) * (w + 35), top + HeadPitch * (i / 4), w, HeadHeight);
        auto *head = new detailButton(frame, passenger.PE_Sign_States, passenger.PE_NAME, passenger, c);
        head->setProperty("tag", TagBase + num);
        const int side = head->HeadImage->height();
        head->detailNameLabel->setGeometry(0, side + 2, w, 18);

        const flightorders::HeadBadge badge = flightorders::headBadge(passenger);
        head->detailStatusLabel->setText(badge.text);
        head->detailStatusLabel->setVisible(badge.shown);
        if (badge.shown)
            head->detailStatusLabel->setStyleSheet(
                QStringLiteral("background-color: %1; color: white; border-radius: 5px;").arg(badge.color.name()));
        if (badge.choosable) {
            auto *mark = new QPushButton(head);
            mark->setObjectName(QLatin1String(SelectName));
            mark->setGeometry((w - 18) / 2, side + 22, 18, 18);
            mark->setCheckable(true);
            mark->setFlat(true);
            mark->setIconSize(QSize(18, 18));
            mark->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
            mark->setAttribute(Qt::WA_TransparentForMouseEvents);
            setHeadSelected(head, false);
            connect(head, &QPushButton::clicked, this, [this, head] { refundViewAct(head); });
        } else {
            head->setEnabled(false);
        }
        m_heads.append(head);
        ++num;
    }
}

QPushButton *refundPathTableViewCell::selectBtn(detailButton *head)
{
    return head ? head->findChild<QPushButton *>(QLatin1String(SelectName), Qt::FindDirectChildrenOnly) : nullptr;
}

bool refundPathTableViewCell::isHeadSelected(detailButton *head)
{
    QPushButton *mark = selectBtn(head);
    return mark && mark->isChecked();
}

void refundPathTableViewCell::setHeadSelected(detailButton *head, bool selected)
{
    QPushButton *mark = selectBtn(head);
    if (!mark)
        return;
    mark->setChecked(selected);
    mark->setIcon(platform::Images::icon(selected ? QStringLiteral("remember") : QStringLiteral("icon_log_unremeber")));
}

void refundPathTableViewCell::refundViewAct(detailButton *head)
{
    if (!head || !m_heads.contains(head) || !selectBtn(head))
        return;
    head->setEnabled(false);
    setHeadSelected(head, !isHeadSelected(head));
    if (delegate)
        delegate->refundTabeleViewClick(this, head);
    else
        head->setEnabled(true);
}
