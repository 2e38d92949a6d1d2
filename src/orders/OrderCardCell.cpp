/*
 * Builds a row's widgets from a copied order card, once, in the constructor. draw places them by
 * computed frames, without layouts, from top to bottom: the head, the lines, then the actions,
 * with a running left or top edge carrying each part's end to the next. The widgets belong to the
 * content view or to a line's strip, and the public members only point at them. Views and buttons
 * are appended in the card's order, so a tapped index fits the card's actions too.
 */
#include "OrderCardCell.h"

#include "OrderCellKit.h"

#include "platform/ImageView.h"
#include "ui/LineView.h"

#include <QLabel>
#include <QPushButton>

using namespace orders;

namespace {

constexpr int LinePitch = 28;
const QString CaptionColour = QStringLiteral("#6d6d6d");
const QString ValueColour = QStringLiteral("#333333");

} // namespace

OrderCardCell::OrderCardCell(Style style, const QString &reuseIdentifier, const orders::OrderCard &card,
                             QWidget *parent)
    : TableViewCell(style, reuseIdentifier, parent)
    , m_card(card)
{
    draw();
}

void OrderCardCell::draw()
{
    QWidget *content = contentView();
    const orders::OrderCard &c = m_card;
    const int W = screenWidth();
    const int right = contentRight();

    // The badge and the amount keep their whole texts; a state too long for
    // the room they leave (a train order with every passenger's state) ends
    // in "…" rather than running under the badge.
    const int badgeTextWidth = c.badge ? textWidth(c.badge->text, 14) + 4 : 0;
    // A badge without an image (a time beside a number) takes no room for one.
    const int badgeIconRoom = c.badge && !c.badge->image.isEmpty() ? 17 : 0;
    // A hidden badge takes no room, though its icon and label are still made below.
    const int badgeRoom = c.badge && c.badge->visible ? badgeIconRoom + badgeTextWidth : 0;
    const int amountRoom = textWidth(c.amount, c.amountPoints) + 4;
    // What is left after the 15-point margin, the 5-point gap, the amount and the badge. With
    // right at 330, an amount of 60 and a badge of 67, the state may take 183.
    const int stateRoom = qMax(0, right - amountRoom - 5 - badgeRoom - 15);
    // Measured a size up: a state never ends in "…" while its room would hold it.
    const int stateWidth = qMin(textWidth(c.state, c.statePoints + 1.5) + 5, stateRoom);
    stateLabel = cardLabel(content, QRect(15, 15, stateWidth, 20), c.state, ValueColour, c.statePoints);
    setRowTextColor(stateLabel, c.stateColor);
    int headEnd = 15 + stateWidth;
    if (c.badge) {
        badgeIcon = icon(content, QRect(headEnd, 18, 14, 14), c.badge->image);
        badgeLabel =
            cardLabel(content, QRect(headEnd + badgeIconRoom, 16, badgeTextWidth, 18), c.badge->text, ValueColour, 14);
        badgeIcon->setVisible(c.badge->visible);
        badgeLabel->setVisible(c.badge->visible);
        // Moves by nothing for a hidden badge, so the amount then follows the state directly.
        headEnd += badgeRoom;
    }
    // The amount takes the whole rest of the head and is aligned right, so a short state leaves it
    // more room; qMax keeps the width from going negative.
    amountLabel = cardLabel(content, QRect(headEnd + 5, 15, qMax(0, right - headEnd - 5), 20), c.amount,
                            QStringLiteral("#FD8231"), c.amountPoints, Qt::AlignRight | Qt::AlignVCenter);
    if (c.amountColor)
        setRowTextColor(amountLabel, *c.amountColor);

    int top = 0;
    if (c.linesTop) {
        top = *c.linesTop;
    } else {
        // On a screen 667 points high this is 35 + 7.5, rounded to 43, and the first line starts
        // at 53.
        const int separatorTop = qRound(35 + usableHeight(7.5));
        ui::lineView(QRect(15, separatorTop, rowWidth() - 40, 1), content);
        top = separatorTop + 10;
    }

    // The widest caption sets one column for all the lines, so their values start at the same left
    // edge.
    int captionWidth = 0;
    for (const orders::OrderCard::Line &line : c.lines)
        if (!line.caption.isEmpty())
            captionWidth = qMax(captionWidth, textWidth(line.caption, 14) + 2);
    // Lines without captions start at the head's left edge.
    const int valueLeft = captionWidth > 0 ? 15 + captionWidth + 5 : 15;
    const int asideWidth = W * 2 / 5;
    for (const orders::OrderCard::Line &line : c.lines) {
        LineView view;
        view.row = new QWidget(content);
        view.row->setGeometry(0, top, rowWidth(), 18);
        view.caption = cardLabel(view.row, QRect(15, 0, captionWidth, 18), line.caption, CaptionColour, 14);
        int left = valueLeft;
        if (line.icon) {
            view.icon = icon(view.row, QRect(left, 2, 14, 14), *line.icon);
            left += 14 + c.iconSpacing;
        }
        if (line.lead) {
            const int leadWidth = textWidth(*line.lead, 14) + 4;
            view.lead = cardLabel(view.row, QRect(left, 0, leadWidth, 18), *line.lead, QStringLiteral("#FD8231"), 14);
            left += leadWidth;
        }
        // The value stops where the aside begins, so a long value is cut short instead of running
        // under it.
        const int valueRight = line.aside ? right - asideWidth : right;
        view.value = cardLabel(view.row, QRect(left, 0, qMax(0, valueRight - left), 18), line.value, ValueColour, 14);
        if (line.aside) {
            view.aside = cardLabel(view.row, QRect(right - asideWidth, 0, asideWidth, 18), *line.aside, ValueColour, 12,
                                   Qt::AlignRight | Qt::AlignVCenter);
            if (line.asideColor)
                setRowTextColor(view.aside, *line.asideColor);
        }
        lineViews << view;
        top += LinePitch;
    }

    // The loop has already stepped past the last line. Going back one pitch puts the buttons 5
    // points below that line's 18-point strip.
    const int lastTop = top - LinePitch;
    // A hidden action keeps its place, so the others stay where they are.
    for (qsizetype i = 0; i < c.actions.size(); ++i) {
        const orders::OrderCard::Action &action = c.actions[i];
        // Counted from the right end, 90 wide with gaps of 10: with right at 330, three actions
        // start at 40, 140 and 240.
        const int left = right - 90 - int(c.actions.size() - 1 - i) * 100;
        const QRect frame(left, lastTop + 23, 90, 30);
        QPushButton *button = action.quiet
            ? orders::actionButton(content, frame, action.title, QStringLiteral("#000000"), QStringLiteral("#ebebeb"))
            : orders::actionButton(content, frame, action.title);
        button->setVisible(action.visible);
        // The index is captured by value, as the loop variable is gone when the click comes.
        connect(button, &QPushButton::clicked, this, [this, i] { emit actionTapped(int(i)); });
        actionButtons << button;
    }
}
