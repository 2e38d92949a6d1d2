/*
 * Draws one submitted order as a row of labels placed by hand. The constructor makes the widgets
 * once under the content view, setModel() fills in the texts that vary, and layoutSubviews() gives
 * them their places. The layout depends on whether img is hidden, so a caller that changes this
 * should do so before setModel(), which runs a layout itself.
 */
#include "OrderCompletionCell.h"

#include "hotel/booking/HotelDetailTexts.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "ui/UIColorHex.h"

#include <QLabel>

namespace {

// Builds a label owned by its parent. The colour is given twice, in the palette and in the style
// sheet, and both have to change together.
QLabel *label(QWidget *parent, const QString &name, qreal size, const QString &color, const QString &text = {})
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(platform::Fonts::system(size));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ui::colorWithHexString(color));
    label->setPalette(palette);
    // A style sheet above the label would draw over its palette.
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(color));
    return label;
}

// "MM月dd日" of the calendar day the text starts with; empty for a short text.
QString dayOf(const QString &text)
{
    // The date is checked before formatting, so text that holds no day gives an empty label. The
    // first of May comes out as "05月01日", with both numbers padded to two digits.
    const QDate day = hotel::stayDay(text);
    return day.isValid() ? day.toString(QStringLiteral("MM月dd日")) : QString();
}

} // namespace

// The captions 入住, 离店 and 总价 get their text here and are not touched again by setModel(). The
// widgets belong to the content view and go with it.
OrderCompletionCell::OrderCompletionCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    const QString dark = QStringLiteral("#333333");
    hotelName = label(content, QStringLiteral("hotelName"), 16, dark);
    hotelAddress = label(content, QStringLiteral("hotelAddress"), 14, QStringLiteral("#6d6d6d"));
    check = label(content, QStringLiteral("check"), 14, dark, QStringLiteral("入住"));
    in_Date = label(content, QStringLiteral("in_Date"), 14, dark);
    departure = label(content, QStringLiteral("departure"), 14, dark, QStringLiteral("离店"));
    out_Date = label(content, QStringLiteral("out_Date"), 14, dark);
    numberDayRoom = label(content, QStringLiteral("numberDayRoom"), 14, dark);
    play = label(content, QStringLiteral("play"), 14, dark, QStringLiteral("总价"));
    playPrice = label(content, QStringLiteral("playPrice"), 14, QStringLiteral("#fb8231"));
    img = new platform::ImageView(content);
    img->setObjectName(QStringLiteral("img"));
    img->setImageNamed(QStringLiteral("icon_log_select"));
    img->setContentMode(platform::ImageView::ScaleAspectFit);
    footerView = new QWidget(content);
    footerView->setObjectName(QStringLiteral("footerView"));
}

// Keeps a copy of the record for model() and overwrites each text that varies, so a reused cell
// carries nothing over from the order before.
void OrderCompletionCell::setModel(const OrdModel &model)
{
    m_model = model;
    hotelName->setText(model.HO_HOTEL_NAME);
    hotelAddress->setText(model.HO_HOTEL_ADDRESS);
    in_Date->setText(dayOf(model.HO_IN_DATE));
    out_Date->setText(dayOf(model.HO_OUT_DATE));
    // Two nights and one room read "(共2晚/1间)".
    numberDayRoom->setText(QStringLiteral("(共%1晚/%2间)").arg(model.HO_RZTS, model.HO_ROOM_COUNT));
    // The amount is shown as the record holds it, with no rounding or added decimals.
    playPrice->setText(QStringLiteral("¥ %1").arg(model.HO_TOTAL_FEE));
    setAccessibleName(model.HO_HOTEL_NAME);
    // Run directly, so the new record is in place without waiting for the next layout pass.
    layoutSubviews();
}

// Name and address on top, the two dates with the nights and rooms, then the total.
void OrderCompletionCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    QWidget *content = contentView();
    const int W = content->width();
    const int left = 15;
    // isHidden() tells whether the image itself was switched off; isVisible() would also be false
    // while the row's parents are not on screen yet. With a width of 320 and the image on, the
    // text ends at 290 and the image starts at 295.
    const int right = img && !img->isHidden() ? 30 : 10;
    const int textWidth = qMax(0, W - left - right);
    hotelName->setGeometry(left, 12, textWidth, 22);
    hotelAddress->setGeometry(left, 38, textWidth, 20);
    // Measured on 入住 and used for the other two captions as well, which are also two characters
    // long, so the values line up.
    const int captionWidth = check->sizeHint().width() + 8;
    // A sample text sets the width, so the second date does not shift with the digits of the
    // first.
    const int dateWidth = in_Date->fontMetrics().horizontalAdvance(QStringLiteral("00月00日")) + 4;
    check->setGeometry(left, 66, captionWidth, 20);
    in_Date->setGeometry(left + captionWidth, 66, dateWidth, 20);
    const int secondLeft = left + captionWidth + dateWidth + 10;
    departure->setGeometry(secondLeft, 66, captionWidth, 20);
    out_Date->setGeometry(secondLeft + captionWidth, 66, dateWidth, 20);
    // Each column starts where the one before ends. With a caption of 36 and a date of 70, the
    // second pair starts at 131 and the nights at 243.
    const int nightsLeft = secondLeft + captionWidth + dateWidth + 6;
    // Takes what is left of the line; the lower bound of 0 keeps a very narrow row from giving a
    // negative width.
    numberDayRoom->setGeometry(nightsLeft, 66, qMax(0, W - right - nightsLeft), 20);
    play->setGeometry(left, 96, captionWidth, 20);
    playPrice->setGeometry(left + captionWidth, 96, qMax(0, textWidth - captionWidth), 20);
    // Centred in height: in a content view 140 high, the 15 high image starts at 62.
    img->setGeometry(W - 25, (content->height() - 15) / 2, 10, 15);
    footerView->setGeometry(0, content->height() - 1, W, 1);
}
