/*
 * Builds and lays out the strip that sums up the outbound flight. The constructor makes the child
 * widgets once, fill() puts in the texts and keeps the key for the fare rules, and layout() places
 * everything by hand. It runs after a fill as well as after a resize, because most positions
 * depend on how wide and high the texts turn out.
 */
#include "GoFlightView.h"

#include "FareRules.h"

#include "platform/ImageView.h"
#include "ui/TextNumbers.h"
#include "ui/UIColorHex.h"

#include <QLabel>
#include <QPushButton>

namespace {

QLabel *label(QWidget *parent)
{
    auto *l = new QLabel(parent);
    QFont font = l->font();
    font.setPixelSize(12);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, ui::colorWithHexString(QStringLiteral("#333333")));
    l->setPalette(palette);
    return l;
}

} // namespace

GoFlightView::GoFlightView(QWidget *parent)
    : platform::ColorView(Qt::white, parent)
{
    tgq_btn = new QPushButton(QStringLiteral("退改签▼"), this);
    tgq_btn->setFlat(true);
    tgq_btn->setObjectName(QStringLiteral("tgq_btn"));
    tgq_btn->setStyleSheet(QStringLiteral("QPushButton{color:#079ceb;font-size:12px;border:none;}"));
    connect(tgq_btn, &QPushButton::clicked, this, [this] { buttonClick(); });
    qc_Img = new platform::ImageView(this);
    qc_Img->setImageNamed(QStringLiteral("icon_qucheng"));
    date = label(this);
    startDate = label(this);
    endDate = label(this);
    startCity = label(this);
    endCity = label(this);
    stopImg = new platform::ImageView(this);
    stopImg->setImageNamed(QStringLiteral("经停"));
    stopImg->setContentMode(platform::ImageView::ScaleAspectFit);
    price = label(this);
}

void GoFlightView::fill(const QVariantMap &summary)
{
    const auto text = [&](const char *key) { return summary.value(QLatin1String(key)).toString(); };
    date->setText(text("date"));
    startDate->setText(text("startDate"));
    endDate->setText(text("endDate"));
    startCity->setText(text("startCity"));
    endCity->setText(text("endCity"));
    price->setText(text("price"));
    // "0" hides the stop picture and "1" shows it. Hidden, it still keeps its 30 pixels in
    // layout(), so the end city does not move.
    stopImg->setHidden(ui::integerValue(text("f9")) == 0);
    // Kept for buttonClick(), which hands it to the fare rules; until the first fill it is empty.
    dataSource = text("H9");
    layout(width(), height());
}

void GoFlightView::buttonClick()
{
    FareRules::show(dataSource, QStringLiteral("1"));
}

void GoFlightView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout(width(), height());
}

void GoFlightView::layout(int w, int h)
{
    // The labels must take their text's size first, since the lines below read their widths and
    // heights.
    for (QLabel *l : {date, startDate, endDate, startCity, endCity, price})
        l->adjustSize();
    qc_Img->setGeometry(5, 5, 16, 16);
    // QRect::right() is x + width - 1, so the picture at 5 with width 16 ends at 20 and the date
    // starts at 26. In a strip 320 wide it gets 320 - 5 - 26 = 289; qMax keeps a narrow strip from
    // giving a negative width.
    date->setGeometry(qc_Img->geometry().right() + 6, 5, qMax(0, w - 5 - (qc_Img->geometry().right() + 6)),
                      date->height());
    startDate->move(date->x(), date->geometry().bottom() + 6);
    startCity->move(startDate->x(), startDate->geometry().bottom() + 6);
    const int stopTop = date->geometry().bottom() + 9;
    stopImg->setGeometry(startCity->geometry().right() + 6, stopTop, 30, qMax(0, startCity->y() - stopTop));
    endCity->move(stopImg->geometry().right() + 6, startCity->y());
    // Right-aligned to the end city: a longer time grows to the left, towards the stop picture.
    endDate->move(endCity->geometry().right() + 6 - endDate->width(),
                  startDate->y() + (startDate->height() - endDate->height()) / 2);
    price->move(w - 5 - price->width(), startDate->y() + (startDate->height() - price->height()) / 2);
    tgq_btn->setGeometry(w - 5 - 70, price->geometry().bottom() + 1, 70, qMax(0, h - price->geometry().bottom() - 1));
}
