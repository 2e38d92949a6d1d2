#pragma once

#include "ui/NoNavViewController.h"

#include <QStringList>

#include <functional>

class ScreenRightTableView;
namespace platform {
class TabGroup;
class TableView;
}
namespace ui {
class Button;
}

// "筛选": narrows the hotel list by trading area, district, brands and
// services; "确定" hands the four choices back and closes the page.
class ScreenController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit ScreenController(QObject *parent = nullptr);

    QString selectTradingArea, tradID, selectregion, regionID;
    QStringList selectbrand, selectService;
    std::function<void(const QStringList &tradingArea, const QStringList &district, const QStringList &brands,
                       const QStringList &services)>
        screenBlock;

    QList<ui::Button *> groupButtons;
    ScreenRightTableView *rightTableView = nullptr;
    ui::Button *resetButton = nullptr;
    ui::Button *determineButton = nullptr;

    void chooseGroup(int index);
    void determineBtnClick();

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layout();
    int m_pending = 0;
    platform::TabGroup *m_left = nullptr;
    QWidget *m_bar = nullptr;
};
