/*
 * Shows the result of an order as an icon beside two lines of text. The constructor builds the
 * three children and fills in the success texts and icon; showCancelled() swaps these for the
 * cancelled ones on the same children. resizeEvent() places all three by hand, from the size hints
 * the labels have at that moment.
 */
#include "OrderCompletionHeaderView.h"

#include "UIColorHex.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"

#include <QLabel>

namespace {

// Gives the label its colour twice, through the palette and through its own style sheet. The
// parent owns the label.
QLabel *label(QWidget *parent, const QString &name, qreal size, const QString &color)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(platform::Fonts::system(size));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ui::colorWithHexString(color));
    label->setPalette(palette);
    // A style sheet above the label would draw over its palette.
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(color));
    return label;
}

} // namespace

OrderCompletionHeaderView::OrderCompletionHeaderView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OrderCompletionHeaderView"));
    const qreal width = platform::Screen::width();
    headerTitle = label(this, QStringLiteral("headerTitle"), width * 0.048, QStringLiteral("#fb8231"));
    hotelConfirm = label(this, QStringLiteral("hotelConfirm"), width * 14 / 375, QStringLiteral("#6d6d6d"));
    img = new platform::ImageView(this);
    img->setObjectName(QStringLiteral("img"));
    img->setContentMode(platform::ImageView::ScaleAspectFit);
    headerTitle->setText(QStringLiteral("恭喜您,订单提交成功!"));
    hotelConfirm->setText(QStringLiteral("您的订单信息正在处理中,请耐心等待!"));
    img->setImageNamed(QStringLiteral("icon_selected"));
}

void OrderCompletionHeaderView::showCancelled()
{
    headerTitle->setText(QStringLiteral("您的订单已取消"));
    hotelConfirm->setText(QString());
    img->setImageNamed(QStringLiteral("icon_pay_wrong"));
}

// The image sits left of the two lines, the pair centred on the view.
void OrderCompletionHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int side = 36;
    const int textWidth = qMax(headerTitle->sizeHint().width(), hotelConfirm->sizeHint().width());
    // With a view 375 wide and text 200 wide this is (375 - 36 - 10 - 200) / 2 = 64, so the text
    // starts at 110. Text too wide to centre leaves the icon 10 from the left edge.
    const int left = qMax(10, (width() - side - 10 - textWidth) / 2);
    const int titleHeight = headerTitle->sizeHint().height();
    const int lineHeight = hotelConfirm->sizeHint().height();
    // Centres both lines and the gap of 8 as one block: height 100 with lines of 22 and 17 gives
    // top 26 and puts the second line at 56.
    const int top = (height() - titleHeight - 8 - lineHeight) / 2;
    img->setGeometry(left, (height() - side) / 2, side, side);
    const int textLeft = left + side + 10;
    // Both labels run to 10 before the right edge, whatever their own text needs.
    headerTitle->setGeometry(textLeft, top, width() - textLeft - 10, titleHeight);
    hotelConfirm->setGeometry(textLeft, top + titleHeight + 8, width() - textLeft - 10, lineHeight);
}
