/*
 * Draws one calendar day as a number, an optional mark under it and a flat background.
 * setCellStyle picks the font sizes, setDate fills in the number, and setCellState then chooses
 * colours, mark and background. The state must be set after the date, because the empty state
 * clears the number that setDate wrote. Style, state and resize all end in layout, which places
 * the labels.
 */
#include "ZBJSimpleRangeSelectionCell.h"

#include "platform/Fonts.h"
#include "ui/UIColorHex.h"

#include <QLabel>
#include <QPainter>

namespace {

void paint(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

ZBJSimpleRangeSelectionCell::ZBJSimpleRangeSelectionCell(QWidget *parent)
    : platform::CollectionViewCell(parent)
    , dateLabel(new QLabel(this))
    , stateLabel(new QLabel(this))
{
    dateLabel->setAlignment(Qt::AlignCenter);
    stateLabel->setAlignment(Qt::AlignCenter);
    setCellStyle(0);
}

void ZBJSimpleRangeSelectionCell::setDate(const QDate &date)
{
    m_date = date;
    dateLabel->setText(date.isValid() ? QString::number(date.day()) : QString());
}

void ZBJSimpleRangeSelectionCell::setCellStyle(int style)
{
    m_style = style;
    dateLabel->setFont(platform::Fonts::system(style == 1 ? 15 : 17));
    stateLabel->setFont(platform::Fonts::system(style == 1 ? 9 : 10));
    layout(width(), height());
}

void ZBJSimpleRangeSelectionCell::setCellState(int state)
{
    m_state = state;
    // The background and mark of the previous state are reset before the switch; without this, a
    // former start day would keep its mark after becoming a normal day.
    m_background = Qt::transparent;
    stateLabel->clear();
    paint(stateLabel, QColor(157, 157, 163));
    switch (state) {
    case RangeCellEmpty:
        dateLabel->clear();
        break;
    case RangeCellDisabled:
    case RangeCellBeforeStart:
        paint(dateLabel, QColor(192, 192, 200));
        break;
    case RangeCellNormal:
        paint(dateLabel, QColor(9, 9, 26));
        break;
    case RangeCellStart:
    case RangeCellEnd:
        paint(dateLabel, Qt::white);
        paint(stateLabel, Qt::white);
        stateLabel->setText(state == RangeCellStart ? QStringLiteral("入住") : QStringLiteral("退房"));
        m_background = ui::colorWithHexString(QStringLiteral("#079ceb"));
        break;
    case RangeCellInRange:
        paint(dateLabel, Qt::black);
        m_background = ui::colorWithHexString(QStringLiteral("#d7edfb"));
        break;
    default:
        break;
    }
    layout(width(), height());
    update();
}

void ZBJSimpleRangeSelectionCell::resizeEvent(QResizeEvent *event)
{
    platform::CollectionViewCell::resizeEvent(event);
    layout(width(), height());
}

void ZBJSimpleRangeSelectionCell::layout(int W, int H)
{
    const int numberHeight = m_style == 1 ? 15 : 17;
    const int markHeight = m_style == 1 ? 9 : 10;
    // The mark's text, not the state, decides the arrangement, so setCellState fills it in before
    // calling layout. In style 0 at height 50, a number alone sits at (50 - 17) / 2 = 16.
    if (stateLabel->text().isEmpty()) {
        dateLabel->setGeometry(0, (H - numberHeight) / 2, W, numberHeight);
        stateLabel->setGeometry(0, 0, 0, 0);
        return;
    }
    // With a mark, the two lines sit around the middle: at height 50, style 0 puts the number at
    // 25 - 17 + 1 = 9 and the mark at 25 + 4 = 29, while style 1 gives 8 and 30.
    dateLabel->setGeometry(0, H / 2 - numberHeight + (m_style == 1 ? -2 : 1), W, numberHeight);
    stateLabel->setGeometry(0, H / 2 + (m_style == 1 ? 5 : 4), W, markHeight);
}

void ZBJSimpleRangeSelectionCell::paintEvent(QPaintEvent *)
{
    if (m_background.alpha() == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
}
