#include "ScrollIndicator.h"

#include "AppFilter.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>

namespace platform {

namespace {

constexpr int EdgeGap = 2;
constexpr int MinimumLength = 20;

class ScrollBarsOff : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto *area = qobject_cast<QAbstractScrollArea *>(watched)) {
                area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                QWidget *viewport = area->viewport();
                if (!viewport->findChild<ScrollIndicator *>(QString(), Qt::FindDirectChildrenOnly))
                    (new ScrollIndicator(viewport))->follow(area->verticalScrollBar());
            }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

ScrollIndicator::ScrollIndicator(QWidget *viewport)
    : QWidget(viewport)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 0, 0, 90));
    setPalette(colours);
    hide();
}

void ScrollIndicator::follow(qreal offset, qreal maximumOffset, qreal contentHeight)
{
    QWidget *viewport = parentWidget();
    const int height = viewport->height();
    const bool shown = contentHeight > height && height > 0;
    setVisible(shown);
    if (!shown)
        return;
    const int length = qMax(MinimumLength, int(height * height / contentHeight));
    const qreal fraction = qBound<qreal>(0, offset / qMax<qreal>(1, maximumOffset), 1);
    setGeometry(viewport->width() - Width - EdgeGap, int((height - length) * fraction), Width, length);
    raise();
}

void ScrollIndicator::follow(QScrollBar *bar)
{
    if (m_bar || !bar)
        return;
    m_bar = bar;
    connect(bar, &QScrollBar::valueChanged, this, &ScrollIndicator::followBar);
    connect(bar, &QScrollBar::rangeChanged, this, &ScrollIndicator::followBar);
    parentWidget()->installEventFilter(this); // a wider view moves the bar to its new edge
    followBar();
}

void ScrollIndicator::followBar()
{
    if (m_bar)
        follow(m_bar->value() - m_bar->minimum(), m_bar->maximum() - m_bar->minimum(),
               m_bar->maximum() - m_bar->minimum() + parentWidget()->height());
}

bool ScrollIndicator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followBar();
    return QWidget::eventFilter(watched, event);
}

void ScrollIndicator::install()
{
    installAppFilter<ScrollBarsOff>();
}

} // namespace platform
