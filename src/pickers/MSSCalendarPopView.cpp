/*
 * Draws a dark, half-transparent bubble with a downward arrow above a given widget. The
 * constructor measures that widget in window coordinates once; after that, setting either text
 * measures both texts again and recomputes the bubble's size, place and arrow tip, which
 * paintEvent then draws. It stays hidden until showWithAnimation, so both texts should be set
 * before that.
 */
#include "MSSCalendarPopView.h"

#include "platform/Fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int PopHeight = 57;
constexpr int BodyHeight = 50;
}

// The parent is the side view's window, not the side view, so the bubble can reach beyond the cell
// it points at and is not clipped by it.
MSSCalendarPopView::MSSCalendarPopView(QWidget *sideView, ArrowPosition position)
    : QWidget(sideView ? sideView->window() : nullptr)
    , arrowPosition(position)
    , m_sideView(sideView)
{
    // Taps pass through to the days underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (sideView)
        sideViewInWindowRect = QRect(sideView->mapTo(sideView->window(), QPoint(0, 0)), sideView->size());
    backgroundView = new QWidget(this);
    backgroundView->setAttribute(Qt::WA_TranslucentBackground);
    topLabel = new QLabel(this);
    bottomLabel = new QLabel(this);
    QFont top = platform::Fonts::system(12);
    top.setBold(true);
    QFont bottom = platform::Fonts::system(10);
    bottom.setBold(true);
    topLabel->setFont(top);
    bottomLabel->setFont(bottom);
    for (QLabel *label : {topLabel, bottomLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; }"));
    }
    hide();
}

QString MSSCalendarPopView::topLabelText() const
{
    return topLabel->text();
}

QString MSSCalendarPopView::bottomLabelText() const
{
    return bottomLabel->text();
}

void MSSCalendarPopView::setTopLabelText(const QString &text)
{
    topLabel->setText(text);
    updateUI();
}

void MSSCalendarPopView::setBottomLabelText(const QString &text)
{
    bottomLabel->setText(text);
    updateUI();
}

void MSSCalendarPopView::updateUI()
{
    // The wider text sets the width, with 10 to spare on either side.
    const int p = std::max(QFontMetrics(topLabel->font()).horizontalAdvance(topLabel->text()),
                           QFontMetrics(bottomLabel->font()).horizontalAdvance(bottomLabel->text()))
        + 20;
    const QRect &R = sideViewInWindowRect;
    int x = 0;
    // x is in the window, drawArrowStartX in the bubble, and together they meet the side view's
    // middle. For a side view at 100, 54 wide, and p = 120: Left gives 110 + 17, Middle 67 + 60
    // and Right 24 + 103, each 127.
    switch (arrowPosition) {
    case Left:
        x = R.x() + 10;
        drawArrowStartX = R.width() / 2.0 - 10;
        break;
    case Middle:
        x = R.x() + R.width() / 2 - p / 2;
        drawArrowStartX = p / 2.0;
        break;
    case Right:
        x = R.x() + R.width() - p - 10;
        drawArrowStartX = p - R.width() / 2.0 + 10;
        break;
    }
    // The bottom edge, where the arrow's tip lies, touches the side view's top.
    setGeometry(x, R.y() - PopHeight, p, PopHeight);
    backgroundView->setGeometry(0, 0, p, BodyHeight);
    topLabel->setGeometry(0, 13, p, 12);
    bottomLabel->setGeometry(0, 28, p, 10);
    update();
}

void MSSCalendarPopView::showWithAnimation()
{
    show();
    raise();
}

void MSSCalendarPopView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 128));
    painter.drawRoundedRect(QRectF(0, 0, width(), BodyHeight), 5, 5);
    QPainterPath arrow;
    // The tip is at the bottom edge; the base, 14 wide, joins the body at BodyHeight.
    arrow.moveTo(drawArrowStartX, PopHeight);
    arrow.lineTo(drawArrowStartX - 7, BodyHeight);
    arrow.lineTo(drawArrowStartX + 7, BodyHeight);
    arrow.closeSubpath();
    painter.drawPath(arrow);
}
