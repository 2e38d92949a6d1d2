#pragma once

#include "ViewController.h"

#include <QAbstractAnimation>
#include <QList>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <optional>

class QMouseEvent;
class QStackedWidget;

namespace platform {

class NavigationBar;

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

    // Swipe right across a third of the stack to go back.
    bool interactivePopGestureEnabled() const { return m_interactivePop; }
    void setInteractivePopGestureEnabled(bool enabled) { m_interactivePop = enabled; }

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

    bool trackSwipe(QObject *watched, QMouseEvent *event);
    bool canSwipeBack() const;
    bool isInStack(QObject *object) const;

    int navigationBarOffset() const { return m_barOffset; }
    void setNavigationBarOffset(int offset);
    void layout();

    QList<ViewController *> m_stack;
    QPointer<QWidget> m_container;
    QPointer<NavigationBar> m_bar;
    QPointer<QStackedWidget> m_stackWidget;
    QPointer<QAbstractAnimation> m_transition;
    bool m_barHidden = false;
    int m_barOffset = 0; // 0 when the bar shows, minus its height when hidden
    bool m_interactivePop = true;
    std::optional<QPointF> m_swipeStart;
};

} // namespace platform
