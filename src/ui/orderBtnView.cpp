/*
 * Lays a centred label over the whole button and refits it on each resize, so the number always
 * sits in the middle.
 */
#include "orderBtnView.h"

#include <QLabel>

orderBtnView::orderBtnView(QWidget *parent)
    : QPushButton(parent)
    , m_orderNumLabel(new QLabel(this))
{
    m_orderNumLabel->setAlignment(Qt::AlignCenter);
    m_orderNumLabel->setAttribute(Qt::WA_TransparentForMouseEvents); // taps belong to the button
}

void orderBtnView::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    m_orderNumLabel->setGeometry(rect());
}
