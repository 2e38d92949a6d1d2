/*
 * Paints a solid grey strip by stretching a filled label over the view.
 */
#include "wrie.h"

#include <QLabel>

wrie::wrie(const QRect &frame, QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    m_label->setAutoFillBackground(true);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::Window, QColor(199, 199, 199));
    m_label->setPalette(palette);
    setGeometry(frame);
    // Qt holds the resize event back until a widget is shown, so the label is fitted here as well.
    m_label->setGeometry(rect());
}

void wrie::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_label->setGeometry(rect());
}
