/*
 * Builds the row of a flight segment with tappable passenger heads and passes their taps on to a
 * delegate. The constructor lays out the whole row once from the screen width and makes a head per
 * passenger, so the passenger list is fixed for the life of the cell, while fillSegment puts a
 * segment's texts into the labels afterwards. A tap goes through refundViewAct, which flips the
 * head's mark before the delegate hears of it.
 */
#include "refundPathTableViewCell.h"

#include "SegmentLabels.h"
#include "changeHeaderBtn.h"

#include "orders/OrderCellKit.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "ui/LineView.h"

#include <QLabel>
#include <QPushButton>

refundPathTableViewCell::refundPathTableViewCell(Style style, const QString &reuseIdentifier,
                                                 const QList<passengersModel> &proesonArr, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    using namespace orders;
    const int W = platform::Screen::width();
    auto x = [W](qreal fraction) { return qRound(fraction * W); };
    QWidget *c = contentView();

    refundheaderView = SegmentLabels::band(c, x(0.1013), &refunddetailPLabel);
    const int dateX = x(0.1013) + x(0.0133);
    refunddetailYearDate = label(refundheaderView, QRect(dateX, 0, x(0.4), 32), {}, QStringLiteral("#333333"), 14);
    refundplanNameLabel = label(refundheaderView, QRect(dateX + x(0.4), 0, x(0.3733), 32), {},
                                QStringLiteral("#333333"), 0.0373 * 375, Qt::AlignRight | Qt::AlignVCenter);
    refundplanNameImage = new platform::ImageView(refundheaderView);
    // The logo starts 22 before the name label and is 18 wide, which leaves a gap of 4 between
    // them.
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

    // QRect::bottom() is the last pixel row inside the rectangle, so 1 is added to get the edge
    // below it: an airport label at 103, 18 high, ends at 121 and the line stands at 131.
    const QRect line(0, refundtoAirport->geometry().bottom() + 1 + 10, W, 1);
    ui::lineView(line, c);
    rulesButton = SegmentLabels::rulesButton(
        c, QRect(W - qRound(scaled(143)), refundtoAirport->geometry().bottom() + 1 + 18, qRound(scaled(100)), 18),
        platform::Fonts::system(14));
    // onRules is read at the tap, so it can be set after construction or left empty.
    connect(rulesButton, &QPushButton::clicked, this, [this] {
        if (onRules)
            onRules();
    });
    hintLabel = label(c, QRect(x(0.04), line.bottom() + 1 + x(0.0133), x(0.4), 18), QStringLiteral("请点击头像选择"),
                      QStringLiteral("#c7c7c7"), 14);

    num = 0;
    const int w = int((W - 0.1867 * W) / 6);
    const int top = hintLabel->geometry().bottom() + 1 + 10;
    for (int i = 0; i < proesonArr.size(); ++i) {
        // i % 4 gives the column and i / 4 the row. On a screen 375 wide w is 50, so the sixth
        // head (i = 5) stands at x = 35 + 85 = 120, one pitch below the first row.
        const QRect frame(35 + (i % 4) * (w + 35), top + HeadPitch * (i / 4), w, HeadHeight);
        auto *head = new changeHeaderBtn(frame, proesonArr.at(i), c);
        head->setProperty("tag", TagBase + num);
        head->applyHeadRule();
        connect(head, &QPushButton::clicked, this, [this, head] { refundViewAct(head); });
        m_heads.append(head);
        ++num;
    }
}

void refundPathTableViewCell::fillSegment(const pathModel &segment, int k)
{
    // The labels are matched by position: swapping two of them still compiles but shows texts in
    // the wrong place.
    SegmentLabels{refunddetailPLabel, refunddetailYearDate,  refundplanNameLabel, refundplanNameImage,
                  refundgoCityLabel,  refundarriveCityLabel, refundgoCityDate,    refundarriveCityDate,
                  refundgoAirport,    refundtoAirport,       refundintervalLabel}
        .fill(segment, k);
}

void refundPathTableViewCell::refundViewAct(changeHeaderBtn *head)
{
    // A head that is not of this row, or whose toggleMark returns false, stops here and the
    // delegate is not told.
    if (!head || !m_heads.contains(head) || !head->toggleMark())
        return;
    // With a delegate, enabling the head again is left to it; with none, it has to happen here.
    if (delegate)
        delegate->refundTabeleViewClick(this, head);
    else
        head->setEnabled(true);
}
