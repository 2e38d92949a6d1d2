/*
 * Draws a strip for each ticket kind and moves the radio mark when one is tapped. The constructor
 * creates all labels and buttons for the list it is given; afterwards only the radio images
 * change, so another list needs a new cell. A tap runs choose, which tells the listeners first and
 * then redraws the marks. The four public lists share the index of the kind in the model list.
 */
#include "train_OrderTwoTableViewCell.h"

#include "TrainOrderTexts.h"

#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/LineView.h"

#include <QLabel>
#include <QPointer>

namespace {

QLabel *label(QWidget *parent, const QString &color, const QRectF &frame)
{
    auto *out = new QLabel(parent);
    out->setFont(platform::Fonts::system(14));
    out->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color));
    out->setGeometry(frame.toRect());
    return out;
}

QPixmap radio(bool checked)
{
    return platform::Images::named(checked ? QStringLiteral("icon_radio_checked")
                                           : QStringLiteral("icon_radio_unchecked"));
}

} // namespace

train_OrderTwoTableViewCell::train_OrderTwoTableViewCell(const QList<MoreTicket_Model> &modelArr, int chosen,
                                                         const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    const qreal W = platform::Screen::width();
    const qreal inner = W - 30;
    QWidget *content = contentView();
    for (int i = 0; i < modelArr.size(); ++i) {
        const MoreTicket_Model &kind = modelArr.at(i);
        const qreal y = 44.0 * i;
        QLabel *seat = label(content, QStringLiteral("#333333"), {15, y, inner * 0.24, 44});
        seat->setText(kind.seatString);
        // The columns take 24, 48 and 18 percent of the inner width and leave the last tenth to
        // the radio image. On a width of 375, inner is 345: the price starts at 97.8, the count at
        // 263.4, and 34.5 points stay free after it.
        QLabel *price = label(content, QStringLiteral("#fd8231"), {15 + inner * 0.24, y, inner * 0.48, 44});
        // The fee's note is smaller than the amounts.
        const QString priceText = train::fillInSeatPrice(kind.amountString, kind.formalitiesString);
        price->setTextFormat(Qt::RichText);
        price->setText(train::seatPriceMarkup(priceText));
        // The plain text goes here, so that the accessible name carries no markup.
        price->setAccessibleName(priceText);
        QLabel *count = label(content, QStringLiteral("#333333"), {15 + inner * 0.72, y, inner * 0.18, 44});
        count->setText(QStringLiteral("%1张").arg(kind.moreTickString));
        auto *button = new ui::Button(content);
        button->setProperty("tag", FirstTag + i);
        button->setAccessibleName(kind.seatString);
        button->setContentHorizontalAlignment(Qt::AlignRight);
        // With chosen at -1 no index matches and every radio starts unchecked.
        button->setImage(radio(i == chosen));
        // The button covers the whole strip and, being created after the labels, lies above them,
        // so a tap on the seat or price counts too.
        button->setGeometry(QRectF(15, y, inner, 44).toRect());
        connect(button, &QPushButton::clicked, this, [this, i] { choose(i); });
        if (i + 1 < modelArr.size()) {
            ui::lineView(QRectF(15, y + 44, inner, 0.6).toAlignedRect(), content);
        }
        seatLabels.append(seat);
        priceLabels.append(price);
        countLabels.append(count);
        choiceButtons.append(button);
    }
}

// A listener may destroy this cell while the signal is being delivered, for instance by rebuilding
// its table. The QPointer turns null in that case, and the buttons are left untouched.
void train_OrderTwoTableViewCell::choose(int index)
{
    QPointer<train_OrderTwoTableViewCell> self(this);
    emit seleSeat(index);
    if (!self)
        return;
    for (int i = 0; i < choiceButtons.size(); ++i)
        choiceButtons[i]->setImage(radio(i == index));
}
