#include "Window.h"

#include "Accessibility.h"
#include "Screen.h"
#include "ScrollIndicator.h"
#include "Touches.h"
#include "ViewController.h"

#include <QChildEvent>

#include <algorithm>

namespace platform {

namespace {

QPointer<Window> s_keyWindow;

// Shows itself while one of its widgets is shown, so an empty layer never
// eats taps meant for what lies below.
class Layer : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void childEvent(QChildEvent *event) override
    {
        QWidget::childEvent(event);
        if (event->added() && event->child()->isWidgetType())
            event->child()->installEventFilter(this);
        else if (event->removed()) // a dying child is no longer a widget here
            follow();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            follow();
        return QWidget::eventFilter(watched, event);
    }

private:
    void follow()
    {
        const QList<QWidget *> widgets = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        setVisible(std::any_of(widgets.begin(), widgets.end(), [](QWidget *w) { return !w->isHidden(); }));
    }
};

} // namespace

Window::Window(QWidget *parent)
    : QWidget(parent)
    , m_presentationLayer(new Layer(this))
    , m_overlayLayer(new Layer(this))
{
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
