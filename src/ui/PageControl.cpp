/*
 * Draws a row of dots from a page count and a current index. Both setters end in setCurrentPage(),
 * which keeps the index in range and asks for a repaint.
 */
#include "PageControl.h"

#include <QPainter>

namespace ui {

namespace {

constexpr qreal Dot = 7;
constexpr qreal Gap = 9;

} // namespace

PageControl::PageControl(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PageControl::setNumberOfPages(int pages)
{
    m_pages = qMax(0, pages);
    // Clamps the index again: going from 5 pages to 3 with page 4 current moves it to 2.
    setCurrentPage(m_current);
}

void PageControl::setCurrentPage(int page)
{
    // Without pages the index is 0, as qBound() needs an upper limit not below the lower one.
    m_current = m_pages > 0 ? qBound(0, page, m_pages - 1) : 0;
    update();
}

void PageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Three dots take 3 * 7 + 2 * 9 = 39.
    const qreal row = m_pages * Dot + qMax(0, m_pages - 1) * Gap;
    qreal x = (width() - row) / 2;
    const qreal y = (height() - Dot) / 2;
    for (int page = 0; page < m_pages; ++page, x += Dot + Gap) {
        painter.setBrush(page == m_current ? currentPageIndicatorTintColor : pageIndicatorTintColor);
        painter.drawEllipse(QRectF(x, y, Dot, Dot));
    }
}

} // namespace ui
