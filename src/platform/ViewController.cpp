/*
 * Runs a screen's life: its widget is built on the first call for it, containers link controllers
 * into a parent chain, and paired begin and end calls take each through appearing and
 * disappearing. The begin call runs the will hook and the end call the did hook, and each then
 * passes to the child a container shows. Presenting uses the same pairs on both controllers around
 * a slide, and ties the new controller to its presenter by QObject parent, not by the container
 * chain.
 */
#include "ViewController.h"

#include "Accessibility.h"
#include "Animations.h"
#include "NavigationController.h"
#include "Screen.h"
#include "TabBarItem.h"
#include "Window.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {

namespace {

// The parents are searched because the widget under the finger is often only part of the field:
// the viewport of a QTextEdit, or the line edit inside a spin box.
bool isTextField(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
            || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget))
            return true;
    return false;
}

// Presses go to the widget under the finger, not to the page's view, so
// the filter watches the application for presses inside the view.
class TapEndsEditing : public QObject
{
public:
    explicit TapEndsEditing(ViewController *page)
        : QObject(page)
        , m_page(page)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // isViewLoaded is asked first because view() would build the page's widget on a press
        // meant for another screen.
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType() || !m_page->isViewLoaded())
            return false;
        // A press a child ignores reaches its parents too; judge every
        // delivery by the widget the finger is on, so each says the same.
        QWidget *window = static_cast<QWidget *>(watched)->window();
        const QPoint at = window->mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        QWidget *pressed = window->childAt(at);
        if (!pressed)
            pressed = static_cast<QWidget *>(watched);
        QWidget *view = m_page->view();
        if ((pressed == view || view->isAncestorOf(pressed)) && !isTextField(pressed))
            m_page->endEditing();
        return false;
    }

private:
    ViewController *m_page;
};

} // namespace

ViewController::ViewController(QObject *parent)
    : QObject(parent)
{
}

ViewController::~ViewController()
{
    // Left to QObject, the children would go only after this body, with the view already deleted.
    // Presented controllers are direct children too. m_view reads null if a parent widget has
    // destroyed the view first, and deleting null does nothing.
    qDeleteAll(findChildren<ViewController *>(Qt::FindDirectChildrenOnly));
    delete m_view;
}

QWidget *ViewController::view()
{
    // m_view is set before viewDidLoad runs, so a hook that calls view() gets this widget instead
    // of building another. If the widget is destroyed from outside, the QPointer turns null and
    // the next call builds afresh.
    if (!m_view) {
        m_view = loadView();
        viewDidLoad();
    }
    return m_view;
}

QWidget *ViewController::loadView()
{
    auto *view = new QWidget;
    view->setAutoFillBackground(true); // opaque, so a screen sliding over another hides it
    view->resize(Screen::bounds().size());
    return view;
}

TabBarItem &ViewController::tabBarItem()
{
    if (!m_tabBarItem)
        m_tabBarItem = new TabBarItem(this);
    return *m_tabBarItem;
}

void ViewController::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged(m_title);
}

void ViewController::endEditing()
{
    if (!m_view)
        return;
    QWidget *focused = QApplication::focusWidget();
    if (focused && m_view->isAncestorOf(focused))
        focused->clearFocus();
}

void ViewController::setTapEndsEditing()
{
    if (!m_tapFilter)
        m_tapFilter = new TapEndsEditing(this);
}

void ViewController::addChildViewController(ViewController *child)
{
    if (!child || child->m_parentController == this)
        return;
    child->removeFromParentViewController();
    child->m_parentController = this;
    child->setParent(this);
}

// A contained controller has no owner afterwards, so the caller must give it one or delete it. One
// without a container keeps whatever QObject parent it has.
void ViewController::removeFromParentViewController()
{
    if (!m_parentController)
        return;
    m_parentController = nullptr;
    setParent(nullptr);
}

// Starts above this controller, so a navigation controller does not find itself. A presented
// controller has no container parent, so the search does not reach its presenter's stack.
NavigationController *ViewController::navigationController() const
{
    for (ViewController *p = m_parentController; p; p = p->m_parentController) {
        if (auto *navigation = qobject_cast<NavigationController *>(p))
            return navigation;
    }
    return nullptr;
}

TabBarController *ViewController::tabBarController() const
{
    for (const ViewController *c = this; c; c = c->m_parentController) {
        if (c->m_tabBarController)
            return c->m_tabBarController;
    }
    return nullptr;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    const Appearance target = appearing ? Appearance::Appearing : Appearance::Disappearing;
    const Appearance settled = appearing ? Appearance::Appeared : Appearance::Disappeared;
    // A repeated call is ignored, yet a reversal goes through: a disappearing begun while
    // Appearing runs viewWillDisappear with no viewDidAppear before it. Of the two end calls that
    // follow, the first runs viewDidDisappear and the second does nothing.
    if (m_appearance == target || m_appearance == settled)
        return;
    m_appearance = target;
    m_transitionAnimated = animated;
    if (appearing)
        viewWillAppear(animated);
    else
        viewWillDisappear(animated);
    if (ViewController *child = appearanceChild())
        child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition()
{
    if (m_appearance == Appearance::Appearing) {
        m_appearance = Appearance::Appeared;
        viewDidAppear(m_transitionAnimated);
    } else if (m_appearance == Appearance::Disappearing) {
        m_appearance = Appearance::Disappeared;
        viewDidDisappear(m_transitionAnimated);
    } else {
        return;
    }
    if (ViewController *child = appearanceChild())
        child->endAppearanceTransition();
}

void ViewController::presentViewController(ViewController *controller, bool animated, std::function<void()> completion)
{
    if (!controller || controller == this)
        return;
    if (m_presented) {
        qWarning("platform: %s is already presenting a controller", metaObject()->className());
        return;
    }
    controller->removeFromParentViewController();
    controller->setParent(this);
    controller->m_presenting = this;
    m_presented = controller;
    showPresented(animated, std::move(completion));
}

// What this controller presents goes first; failing that, the call passes to its presenter. With A
// presenting B and B presenting C, a call on C or B removes C, and a call on A removes B with C on
// it.
void ViewController::dismissViewController(bool animated, std::function<void()> completion)
{
    if (m_presented) {
        if (m_presented->appearance() != Appearance::Disappearing) // already on its way out
            hidePresented(animated, std::move(completion));
    } else if (m_presenting) {
        m_presenting->dismissViewController(animated, std::move(completion));
    } else if (completion) {
        completion();
    }
}

QWidget *ViewController::presentationHost() const
{
    Window *window = isViewLoaded() ? qobject_cast<Window *>(m_view->window()) : nullptr;
    if (!window)
        window = Window::keyWindow();
    return window ? window->presentationLayer() : nullptr;
}

void ViewController::showPresented(bool animated, std::function<void()> completion)
{
    QPointer<ViewController> presented = m_presented;
    QWidget *host = presentationHost();
    const QRect frame = host ? host->rect() : Screen::bounds();
    QWidget *view = presented->view();
    view->setParent(host); // without a window it stands alone, screen-sized
    Accessibility::setCovering(view);
    view->setGeometry(frame);
    // bottom() is top plus height minus one: in a frame 800 high at 0 it is 799, so the slide
    // starts at 800, just out of sight.
    view->move(frame.left(), frame.bottom() + 1);
    view->show();
    view->raise();

    beginAppearanceTransition(false, animated);
    presented->beginAppearanceTransition(true, animated);
    Animations::animate(animated, view, "pos", frame.topLeft(), [this, presented, completion = std::move(completion)] {
        endAppearanceTransition();
        presented->endAppearanceTransition();
        if (completion)
            completion();
    });
}

void ViewController::hidePresented(bool animated, std::function<void()> completion)
{
    QPointer<ViewController> presented = m_presented;
    // Screens presented above this one have their views in the window's layer, not inside this
    // view, so they would stay behind when it slides away. Their controllers are deleted with it,
    // as its descendants.
    for (ViewController *above = presented->m_presented; above; above = above->m_presented) {
        if (above->m_view)
            above->m_view->hide();
    }
    QWidget *view = presented->view();
    presented->beginAppearanceTransition(false, animated);
    beginAppearanceTransition(true, animated);
    Animations::animate(animated, view, "pos", QPoint(view->x(), view->y() + view->height()),
                        [this, presented, completion = std::move(completion)] {
                            presented->endAppearanceTransition();
                            presented->view()->hide();
                            presented->m_presenting = nullptr;
                            // Deletion waits for the event loop, since the dismissal may have come
                            // from the presented controller's own code.
                            presented->deleteLater();
                            // Cleared before viewDidAppear and the completion run, so either can
                            // present another controller.
                            m_presented = nullptr;
                            endAppearanceTransition();
                            if (completion)
                                completion();
                        });
}

} // namespace platform
