#pragma once

#include "NavigationItem.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace platform {

class NavigationController;
class TabBarController;
class TabBarItem;

// A screen: a lazily built root widget plus the hooks a container calls as
// the screen comes and goes. Containers own their children through the
// QObject tree; a controller deletes its children before its own view so a
// child never outlives the widgets it points into.
class ViewController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)

public:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    explicit ViewController(QObject *parent = nullptr);
    ~ViewController() override;

    QWidget *view();
    bool isViewLoaded() const { return !m_view.isNull(); }

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    NavigationItem &navigationItem() { return m_navigationItem; }
    const NavigationItem &navigationItem() const { return m_navigationItem; }

    // Made on first use; what a tab bar shows for this screen.
    TabBarItem &tabBarItem();

    bool hidesBottomBarWhenPushed() const { return m_hidesBottomBarWhenPushed; }
    void setHidesBottomBarWhenPushed(bool hides) { m_hidesBottomBarWhenPushed = hides; }

    // Consulted before a swipe-back pops this screen.
    virtual bool shouldAllowSwipeBack() const { return true; }
    // Whether screens that honour it refuse the swipe-back while this one is
    // anywhere on their stack.
    virtual bool blocksSwipeBack() const { return false; }

    // Ends editing in the view: the field being typed in loses its focus,
    // so its end-of-editing hooks run and the keyboard goes.
    void endEditing();
    // From now on a press anywhere in the view but on a text field ends
    // editing first, as a tap on the phone's page does; the press still
    // reaches what it lands on.
    void setTapEndsEditing();

    // Containment, for container controllers.
    ViewController *parentViewController() const { return m_parentController; }
    void addChildViewController(ViewController *child);
    void removeFromParentViewController();

    NavigationController *navigationController() const;
    // Filled by the tab bar controller on its direct children.
    TabBarController *tabBarController() const;
    void setTabBarController(TabBarController *controller) { m_tabBarController = controller; }

    // The presented controller covers the window; this one owns it until it
    // is dismissed, then it is deleted.
    void presentViewController(ViewController *controller, bool animated, std::function<void()> completion = {});
    void dismissViewController(bool animated, std::function<void()> completion = {});
    ViewController *presentedViewController() const { return m_presented; }
    ViewController *presentingViewController() const { return m_presenting; }

    // Containers bracket every change of visibility with these; the
    // will/did hooks follow, each once per change.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    Appearance appearance() const { return m_appearance; }

signals:
    void titleChanged(const QString &title);

protected:
    // The child a container shows now; it hears of every change of
    // visibility right after the container does.
    virtual ViewController *appearanceChild() const { return nullptr; }

    // Builds the root widget; the controller owns what it returns.
    virtual QWidget *loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated); }

private:
    QWidget *presentationHost() const;
    void showPresented(bool animated, std::function<void()> completion);
    void hidePresented(bool animated, std::function<void()> completion);

    QPointer<QWidget> m_view;
    QString m_title;
    NavigationItem m_navigationItem;
    TabBarItem *m_tabBarItem = nullptr;
    bool m_hidesBottomBarWhenPushed = false;
    ViewController *m_parentController = nullptr;
    TabBarController *m_tabBarController = nullptr;
    QPointer<ViewController> m_presented;
    ViewController *m_presenting = nullptr;
    Appearance m_appearance = Appearance::Disappeared;
    bool m_transitionAnimated = false;
    QPointer<QObject> m_tapFilter;
};

} // namespace platform
