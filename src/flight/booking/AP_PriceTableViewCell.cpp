/*
 * Builds the caption and amount labels once in createUI, then positions them by arithmetic in
 * layout. The sizes come from the screen and not from the cell: they scale a 375 by 667 design, so
 * layoutSubviews arrives at the same positions until the screen size changes. The amounts set here
 * are samples that stay visible until the owner replaces them through the public labels.
 */
#include "AP_PriceTableViewCell.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "ui/LineView.h"
#include "ui/UILabelAP.h"

#include <QLabel>

AP_PriceTableViewCell::AP_PriceTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    createUI();
}

void AP_PriceTableViewCell::createUI()
{
    QWidget *c = contentView();
    moneyImageView = new platform::ImageView(c);
    moneyImageView->setImageNamed(QStringLiteral("icon_price"));
    const auto caption = [c](const QString &text) {
        return ui::UILabelAP::initWithFrame(QRect(), text, QStringLiteral("#6D6D6D"), 14, c);
    };
    const auto amount = [c](const QString &sample) {
        QLabel *label = ui::UILabelAP::initWithFrame(QRect(), sample, QStringLiteral("#FD8231"), 14, c);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    theTotalAmount = caption(QStringLiteral("总金额"));
    whatTotalAmount = amount(QStringLiteral("1700.0"));
    ticket = caption(QStringLiteral("机票"));
    whatTicket = amount(QStringLiteral("3920.0"));
    infrastructureOrFuel = caption(QStringLiteral("基建/燃油"));
    whatInfrastructureOrFuel = amount(QStringLiteral("100.0"));
    boatIdea = caption(QStringLiteral("航意险"));
    whatBoatIdea = amount(QStringLiteral("0.0"));
    serviceFee = caption(QStringLiteral("服务费"));
    whatServiceFee = amount(QStringLiteral("30.0"));
    m_rule = ui::lineView({}, c);
    layout(platform::Screen::width(), platform::Screen::height());
}

void AP_PriceTableViewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    layout(platform::Screen::width(), platform::Screen::height());
}

void AP_PriceTableViewCell::layout(int W, int H)
{
    // Both factors are 1 on a 375 by 667 screen; v leaves 64 points out of the height, since 603 +
    // 64 = 667.
    const qreal s = W / 375.0;
    const qreal v = (H - 64) / 603.0;
    const auto place = [](QWidget *w, qreal x, qreal y, qreal width, qreal height) {
        w->setGeometry(QRectF(x, y, width, height).toRect());
    };
    const qreal left = W == 414 ? 20 : 15;
    const qreal captionLeft = left + 20 * s + 10 * s;
    // The amount column ends at the right margin: with W = 375 it starts at 375 - 150 - 15 = 210
    // and ends at 360.
    const qreal amountLeft = W - 0.4 * W - left;
    place(moneyImageView, left, 10 * s, 20 * s, 20 * v);
    place(theTotalAmount, captionLeft, 10 * s, 100 * s, 20 * v);
    place(whatTotalAmount, amountLeft, 10 * s, 0.4 * W, 16 * v);
    const qreal ruleY = 10 * s + 20 * v + 10 * v;
    place(m_rule, left, ruleY, W - 2 * left, 0.6);
    // With both factors 1 the rule sits at 40, the ticket row at 50.6 and the loop's rows at 80.6,
    // 106.6 and 132.6. The last ends at 148.6, inside the 160 that rowHeight gives for H = 667, so
    // a further row needs a taller cell.
    qreal y = ruleY + 0.6 + 10 * v;
    place(ticket, captionLeft, y, 100 * s, 20 * v);
    place(whatTicket, amountLeft, y, 0.4 * W, 16 * v);
    y += 20 * v + 10 * v;
    const QList<std::pair<QLabel *, QLabel *>> rows{
        {infrastructureOrFuel, whatInfrastructureOrFuel}, {boatIdea, whatBoatIdea}, {serviceFee, whatServiceFee}};
    for (const auto &[captionLabel, amountLabel] : rows) {
        place(captionLabel, captionLeft, y, 100 * s, 16 * v);
        place(amountLabel, amountLeft, y, 0.4 * W, 16 * v);
        y += 16 * v + 10 * v;
    }
    // The image view is a QLabel as well, so the search returns it and the test keeps the text
    // font off it.
    for (QLabel *label : contentView()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label != moneyImageView)
            label->setFont(platform::Fonts::system(14 * s));
}
