#pragma once

#include "platform/ViewController.h"

#include <QList>

#include <functional>

namespace platform {
class BarButtonItem;
}

// The base of most pushed pages: the shared look, the back button, a swipe
// back from anywhere on the page, and no tab bar.
class NoNavViewController : public platform::ViewController
{
    Q_OBJECT
public:
    explicit NoNavViewController(QObject *parent = nullptr);

    // The swipe-back is refused on a stack of fewer than two pages and on
    // every page while a page that blocks it (the flight fill-in page, the
    // flight booking result page, the train booking result page) is anywhere
    // on the stack.
    static bool stackRefusesSwipeBack(const QList<platform::ViewController *> &stack);

    bool gestureRecognizerShouldBegin();
    bool shouldAllowSwipeBack() const override;

    // The back button's action.
    void buttonOF();

    // The back arrow of the bar (its image is read out as "返回").
    static platform::BarButtonItem *backItem(std::function<void()> action, QObject *parent = nullptr);

    bool isRefult() const { return m_isRefult; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    bool m_isRefult = false;
};
