#pragma once

#include "ViewController.h"

#include <QList>
#include <functional>

namespace platform {

class TabBar;

// Screens side by side, one shown at a time, picked from the tab bar at the
// bottom. The bar hides itself while the selected stack shows a screen that
// asked for it (hidesBottomBarWhenPushed) or while a screen hides it.
class TabBarController : public ViewController
{
    Q_OBJECT
public:
    explicit TabBarController(QObject *parent = nullptr);
    ~TabBarController() override;

    void setViewControllers(const QList<ViewController *> &controllers);
    QList<ViewController *> viewControllers() const { return m_controllers; }

    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    ViewController *selectedViewController() const { return m_controllers.value(m_selected); }

    TabBar *tabBar();
    void setTabBarHidden(bool hidden);
    bool isTabBarHidden() const { return m_tabBarHidden; }
    // Whether the bar is on screen now, all rules taken together.
    bool isTabBarShown() const;

    // Asked before a tap selects a tab; a false answer keeps the selection.
    std::function<bool(ViewController *)> shouldSelectViewController;
    std::function<void(ViewController *)> didSelectViewController;

protected:
    QWidget *loadView() override;
    ViewController *appearanceChild() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tabTapped(int index);
    void showSelected();
    void layout();
    bool isOnScreen() const;

    QList<ViewController *> m_controllers;
    int m_selected = -1;
    bool m_tabBarHidden = false;
    QWidget *m_container = nullptr;
    QWidget *m_content = nullptr;
    TabBar *m_tabBar = nullptr;
};

} // namespace platform
