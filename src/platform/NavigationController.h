#pragma once

#include "ViewController.h"

#include <QAbstractAnimation>
#include <QList>
#include <QPointer>

#include <functional>

class QStackedWidget;

namespace platform {

class NavigationBar;
class SidewaysDrag;

// A stack of screens under a navigation bar. The stack owns its controllers;
// a controller that leaves the stack is deleted on a later turn of the event
// loop unless someone has given it a new parent by then.
class NavigationController : public ViewController
{
    Q_OBJECT
    Q_PROPERTY(int navigationBarOffset READ navigationBarOffset WRITE setNavigationBarOffset)

public:
    explicit NavigationController(ViewController *root, QObject *parent = nullptr);
    ~NavigationController() override;

    void pushViewController(ViewController *controller, bool animated);
    ViewController *popViewControllerAnimated(bool animated);
    QList<ViewController *> popToViewController(ViewController *controller, bool animated);
    QList<ViewController *> popToRootViewControllerAnimated(bool animated);
    void setViewControllers(const QList<ViewController *> &controllers, bool animated);

    QList<ViewController *> viewControllers() const { return m_stack; }
    ViewController *topViewController() const;
    // The top controller, or what is presented over it.
    ViewController *visibleViewController() const;

    NavigationBar *navigationBar();
    bool navigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated);

    // A swipe to the right goes back: the page follows the finger and goes
    // when it is let go past a third of the stack, or comes back. A drag
    // that a view on the page takes for itself stays that view's.
    bool interactivePopGestureEnabled() const { return m_interactivePop; }
    void setInteractivePopGestureEnabled(bool enabled) { m_interactivePop = enabled; }
    // Whether a swipe would go back now: the gesture is on and the top page allows it.
    bool canSwipeBack() const;

signals:
    // The stack changed: a push, a pop or a new set of screens.
    void stackChanged();

protected:
    QWidget *loadView() override;
    ViewController *appearanceChild() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Direction { Forward, Back };

    QList<ViewController *> replaceStack(const QList<ViewController *> &stack, bool animated);
    void adopt(ViewController *controller);
    void release(const QList<ViewController *> &controllers);
    void transition(ViewController *from, ViewController *to, Direction direction, bool animated,
                    std::function<void()> done);
    void updateNavigationBar();
    bool isOnScreen() const;

    void beginSwipe();
    void followSwipe(qreal dx);
    void endSwipe(qreal dx);
    void settleSwipe();

    int navigationBarOffset() const { return m_barOffset; }
    void setNavigationBarOffset(int offset);
    void layout();

    QList<ViewController *> m_stack;
    QPointer<QWidget> m_container;
    QPointer<NavigationBar> m_bar;
    QPointer<QStackedWidget> m_stackWidget;
    QPointer<QAbstractAnimation> m_transition;
    bool m_barHidden = false;
    bool m_holdingBar = false; // while the page coming up loads
    int m_barOffset = 0;       // 0 when the bar shows, minus its height when hidden
    bool m_interactivePop = true;
    QPointer<SidewaysDrag> m_swipe;
    QPointer<QWidget> m_swipedPage; // the top page's view while it follows the finger
    QPointer<QWidget> m_pageBelow;  // shown under it meanwhile
};

} // namespace platform
