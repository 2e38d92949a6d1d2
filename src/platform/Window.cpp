#include "Window.h"

#include "Accessibility.h"
#include "Screen.h"
#include "ScrollIndicator.h"
#include "Touches.h"
#include "ViewController.h"

#include <QChildEvent>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

QPointer<Window> s_keyWindow;

// Shows itself while one of its widgets is shown, so an empty layer never
// eats taps meant for what lies below. The views kept on top stay above its
// others whenever those come or are raised.
class Layer : public QWidget
{
public:
    using QWidget::QWidget;

    void keepOnTop(QWidget *view)
    {
        m_onTop.removeAll(QPointer<QWidget>());
        m_onTop.removeAll(QPointer<QWidget>(view));
        m_onTop.append(view);
        raiseTop();
    }

protected:
    void childEvent(QChildEvent *event) override
    {
        QWidget::childEvent(event);
        if (event->added() && event->child()->isWidgetType()) {
            event->child()->installEventFilter(this);
            raiseTop();                // a new child goes on top
        } else if (event->removed()) { // a dying child is no longer a widget here
            follow();
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            follow();
        else if (event->type() == QEvent::ZOrderChange && !isKeptOnTop(watched))
            raiseTop();
        return QWidget::eventFilter(watched, event);
    }

private:
    bool isKeptOnTop(const QObject *object) const
    {
        return std::any_of(m_onTop.cbegin(), m_onTop.cend(),
                           [object](const QPointer<QWidget> &view) { return view == object; });
    }

    // In the order they joined, the newest on top.
    void raiseTop()
    {
        for (const QPointer<QWidget> &view : std::as_const(m_onTop))
            if (view && view->parentWidget() == this)
                view->raise();
    }

    void follow()
    {
        const QList<QWidget *> widgets = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        setVisible(std::any_of(widgets.begin(), widgets.end(), [](QWidget *w) { return !w->isHidden(); }));
    }

    QList<QPointer<QWidget>> m_onTop;
};

} // namespace

Window::Window(QWidget *parent)
    : QWidget(parent)
{
    // Made in the body: each one's coming is told to childEvent, which reads them.
    m_presentationLayer = new Layer(this);
    m_overlayLayer = new Layer(this);
    Accessibility::install();
    ScrollIndicator::install();
    Touches::install();
    m_presentationLayer->hide();
    m_overlayLayer->hide();
    resize(Screen::bounds().size());
    layout();
}

Window::~Window()
{
    delete m_root; // before the widgets its view lives among
    // Then the layers, before the views put on the window itself: such a view
    // may reach into them as it goes, as a list's holder reaches its cover.
    delete std::exchange(m_presentationLayer, nullptr);
    delete std::exchange(m_overlayLayer, nullptr);
}

Window *Window::keyWindow()
{
    return s_keyWindow;
}

void Window::setRootViewController(ViewController *controller)
{
    if (controller == m_root)
        return;
    ViewController *old = m_root;
    m_root = controller;
    if (controller) {
        controller->removeFromParentViewController();
        controller->setParent(this);
        QWidget *view = controller->view();
        view->setParent(this);
        view->stackUnder(m_presentationLayer);
        view->setGeometry(rect());
        view->show();
    }
    retireRoot(old);
    bringRootOnScreen();
}

void Window::makeKeyAndVisible()
{
    s_keyWindow = this;
    show();
    bringRootOnScreen();
}

void Window::retireRoot(ViewController *old)
{
    if (!old)
        return;
    old->beginAppearanceTransition(false, false);
    if (old->isViewLoaded())
        old->view()->hide();
    old->endAppearanceTransition();
    old->deleteLater();
}

void Window::bringRootOnScreen()
{
    if (!m_root || !isVisible())
        return;
    m_root->beginAppearanceTransition(true, false);
    m_root->endAppearanceTransition();
}

void Window::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    if (event->added() && event->child()->isWidgetType()) {
        event->child()->installEventFilter(this);
        keepLayersOnTop(); // a new child goes on top
    }
}

bool Window::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ZOrderChange && watched != m_presentationLayer && watched != m_overlayLayer)
        keepLayersOnTop();
    return QWidget::eventFilter(watched, event);
}

void Window::keepLayersOnTop()
{
    if (!m_presentationLayer || !m_overlayLayer)
        return;
    m_presentationLayer->raise();
    m_overlayLayer->raise();
}

void Window::keepOnTop(QWidget *view)
{
    if (view && view->parentWidget() == m_overlayLayer)
        static_cast<Layer *>(m_overlayLayer)->keepOnTop(view);
}

void Window::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout();
}

void Window::layout()
{
    const QRect frame = rect();
    if (m_root && m_root->isViewLoaded())
        m_root->view()->setGeometry(frame);
    for (QWidget *layer : {m_presentationLayer, m_overlayLayer}) {
        layer->setGeometry(frame);
        for (QWidget *child : layer->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            child->setGeometry(frame);
    }
}

} // namespace platform
