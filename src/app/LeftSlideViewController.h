#pragma once

#include "platform/TableView.h"
#include "platform/ViewController.h"

#include <QPointer>
#include <QVariantMap>

#include <optional>

class QGraphicsOpacityEffect;
class QWidget;

// The side-menu container: the menu lies under the main interface, which
// slides right to show it. Any touch on the main interface closes the menu.
class LeftSlideViewController : public platform::ViewController
{
    Q_OBJECT
public:
    static constexpr int PassThroughTag = 20000;
    static constexpr int CloseOnTouchMs = 200;

    LeftSlideViewController(platform::ViewController *leftVC, platform::ViewController *mainVC,
                            QObject *parent = nullptr);
    ~LeftSlideViewController() override;

    platform::ViewController *leftVC() const { return m_leftVC; }
    platform::ViewController *mainVC() const { return m_mainVC; }
    bool closed() const { return m_closed; }
    double speedf() const { return m_speedf; }
    QWidget *contentView() const { return m_contentView; }
    platform::TableView *leftTableView() const { return m_leftTableView; }
    // Created empty on first use.
    QVariantMap &LeftUserDic();

    void openLeftView();
    void closeLeftView();
    void addUserData();

    // The touch test of the main interface: false for a view tagged 20000;
    // otherwise the menu closes and the touch goes on.
    bool gestureRecognizer(QWidget *touched);

    // Width of the menu, and the strip of the main interface left in view.
    static int menuWidth(int screenWidth);

protected:
    QWidget *loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void close(int durationMs);
    void layout(int width, int height);
    static bool passesThrough(QWidget *touched);

    platform::ViewController *m_leftVC;
    platform::ViewController *m_mainVC;
    bool m_closed = true;
    double m_speedf = 0.7;
    QWidget *m_contentView = nullptr;
    QGraphicsOpacityEffect *m_cover = nullptr;
    QPointer<platform::TableView> m_leftTableView;
    std::optional<QVariantMap> m_leftUserDic;
    quint64 m_lastTouch = 0;
};
