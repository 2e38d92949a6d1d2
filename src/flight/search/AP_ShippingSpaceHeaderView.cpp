/*
 * Draws the white card that sums up the chosen flight. The constructor creates the child widgets
 * with sample texts, and the owner then writes real values straight into the public pointers. Font
 * sizes are fixed once from the screen width, while positions are worked out again on each resize.
 */
#include "AP_ShippingSpaceHeaderView.h"

#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/UIColorHex.h"

#include <QLabel>

namespace {

// Scales the font from a 375-wide design: size 22 on a 750-wide screen gives 44 pixels. qMax keeps
// the result at 1 or more, since Qt rejects a pixel size of zero or less.
QLabel *label(const QString &text, qreal size, Qt::Alignment alignment, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    QFont font = l->font();
    font.setPixelSize(qMax(1, qRound(platform::Screen::width() * size / 375)));
    l->setFont(font);
    l->setAlignment(alignment | Qt::AlignVCenter);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, ui::colorWithHexString(QStringLiteral("#333333")));
    l->setPalette(palette);
    return l;
}

} // namespace

AP_ShippingSpaceHeaderView::AP_ShippingSpaceHeaderView(QWidget *parent)
    : QWidget(parent)
{
    // White with rounded corners over the page's gradient.
    setAttribute(Qt::WA_StyledBackground);
    // A sheet without a selector would also apply to the child widgets; the class name limits fill
    // and radius to the card itself.
    setStyleSheet(QStringLiteral("AP_ShippingSpaceHeaderView{background:#ffffff;border-radius:%1px;}")
                      .arg(qRound(platform::Screen::width() * 5.0 / 375)));
    img = new platform::ImageView(this);
    img->setContentMode(platform::ImageView::ScaleAspectFit);
    airlinesDate = new ui::Button(this);
    airlinesDate->setTitle(QStringLiteral("2016-07-01 周三 东航 MU5118"));
    airlinesDate->setTitleColor(ui::colorWithHexString(QStringLiteral("#6d6d6d")));
    QFont font = airlinesDate->font();
    font.setPixelSize(qMax(1, qRound(platform::Screen::width() * 14.0 / 375)));
    airlinesDate->setFont(font);
    startCity = label(QStringLiteral("北京"), 14, Qt::AlignLeft, this);
    endCity = label(QStringLiteral("上海"), 14, Qt::AlignRight, this);
    startDate = label(QStringLiteral("16:00"), 22, Qt::AlignLeft, this);
    endDate = label(QStringLiteral("18:00"), 22, Qt::AlignRight, this);
    startAirport = label(QStringLiteral("北京首都T2"), 13, Qt::AlignLeft, this);
    endAirport = label(QStringLiteral("上海虹桥T2"), 13, Qt::AlignRight, this);
    whenTime = label(QStringLiteral("2小时10分"), 11, Qt::AlignHCenter, this);
}

void AP_ShippingSpaceHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout(width(), height());
}

// Splits the height into four equal rows, the top one for logo and flight. At h = 130, row is 32,
// so cities start at 36, times at 64 and airports at 96.
void AP_ShippingSpaceHeaderView::layout(int w, int h)
{
    const int row = h / 4;
    img->setGeometry(10, 8, 20, 20);
    airlinesDate->setGeometry(35, 4, w - 45, 28);
    startCity->setGeometry(15, row + 4, w / 3, row - 4);
    endCity->setGeometry(w - 15 - w / 3, row + 4, w / 3, row - 4);
    startDate->setGeometry(15, 2 * row, w / 3, row);
    whenTime->setGeometry(w / 3, 2 * row, w / 3, row);
    endDate->setGeometry(w - 15 - w / 3, 2 * row, w / 3, row);
    startAirport->setGeometry(15, 3 * row, w / 2 - 15, row);
    endAirport->setGeometry(w / 2, 3 * row, w / 2 - 15, row);
}
