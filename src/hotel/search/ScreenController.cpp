/*
 * Builds a filter page: group buttons on the left, the rows of the chosen group on the right, and
 * a bar with reset and confirm below. The choice being edited lives in the right-hand list, which
 * copies the page's select fields once while the view loads, so a caller has to fill them before
 * that. Two downloads then supply the rows of the first two groups. Taps change only the list's
 * copy; confirming reads the result from it, hands it to screenBlock and pops the page.
 */
#include "ScreenController.h"

#include "HotelRequests.h"
#include "HotelSearchForm.h"
#include "ScreenRightTableView.h"

#include "platform/ColorView.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/TabGroup.h"
#include "ui/Button.h"
#include "ui/LoadingScope.h"
#include "ui/UIColorHex.h"

#include <QEvent>

using hotel::ScreenChoice;

ScreenController::ScreenController(QObject *parent)
    : NoNavViewController(parent)
{
}

// The order counts: the widgets have to exist before layout() and chooseGroup() use their
// pointers, and both run before the requests whose replies reload the list.
void ScreenController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("筛选"));
    QWidget *root = view();
    // Page background: the base look's #ebebeb, which the page's view fills from its palette.
    // The groups switch what the right-hand list shows, so a reader hears them as page tabs.
    m_left = new platform::TabGroup(root);
    for (int i = 0; i < ScreenChoice::groupTitles().size(); ++i) {
        auto *button = new ui::Button(m_left);
        button->setTitle(ScreenChoice::groupTitles().at(i));
        button->setFont(platform::Fonts::system(14));
        button->setTitleColor(ui::colorWithHexString(QStringLiteral("#6d6d6d")));
        button->setTitleColor(ui::colorWithHexString(QStringLiteral("#079ceb")), ui::Button::Selected);
        button->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
        // The index is captured by value, so each button keeps its own position in groupTitles(),
        // which chooseGroup() turns into a group.
        connect(button, &QPushButton::clicked, this, [this, i] { chooseGroup(i); });
        m_left->addTab(button);
        groupButtons << button;
    }
    rightTableView = new ScreenRightTableView(root);
    // Handed in before the downloads start, so the names are already there to be matched when the
    // areas and regions arrive.
    rightTableView->choice.handIn(selectTradingArea, tradID, selectregion, regionID, selectbrand, selectService);
    m_bar = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#f9f9f9")), root);
    m_bar->setObjectName(QStringLiteral("screenBar"));
    // Border and corners grow with the screen height: at 667 the radius is 5px and the border
    // 0.5px, at 1334 they are 10px and 1px.
    const qreal scale = platform::Screen::height() / 667.0;
    resetButton = new ui::Button(m_bar);
    resetButton->setTitle(QStringLiteral("重置"));
    resetButton->setFont(platform::Fonts::system(14));
    resetButton->setTitleColor(ui::colorWithHexString(QStringLiteral("#6d6d6d")));
    resetButton->setStyleSheet(
        QStringLiteral("QPushButton{background:#f9f9f9;border:%1px solid rgb(199,199,199);border-radius:%2px;}")
            .arg(0.5 * scale)
            .arg(qRound(5 * scale)));
    connect(resetButton, &QPushButton::clicked, this, [this] {
        rightTableView->choice.reset();
        rightTableView->reloadData();
    });
    determineButton = new ui::Button(m_bar);
    determineButton->setTitle(QStringLiteral("确定"));
    determineButton->setFont(platform::Fonts::system(16));
    determineButton->setTitleColor(Qt::white);
    determineButton->setStyleSheet(
        QStringLiteral("QPushButton{background:#fb8231;border-radius:%1px;}").arg(qRound(5 * scale)));
    connect(determineButton, &QPushButton::clicked, this, [this] { determineBtnClick(); });
    // The resize event goes to the view, not to this controller, so the controller has to watch it
    // through a filter.
    root->installEventFilter(this);
    layout();
    chooseGroup(0);

    const QString code = platform::Preferences::standard().stringForKey(hotel::HotelSearchForm::CodeKey);
    // Set before either request goes out, so that a reply is counted down from two however early
    // it comes.
    m_pending = 2;
    // Both callbacks hold a copy of this lambda, and the shared pointer gives them the same
    // loading scope. It ends with the second reply, whichever that is, while the list reloads
    // after each one, so the first group to arrive shows at once.
    const auto settle = [this, loading = std::make_shared<ui::LoadingScope>()] {
        if (--m_pending <= 0)
            loading->end();
        rightTableView->reloadData();
    };
    hotel::filterLandmarks(code, this, [this, settle](const net::Reply &reply) {
        // A failed list leaves the group its "不限" row alone, without a message.
        auto read = hotel::readFilterLandmarks(reply);
        rightTableView->choice.setTradingAreas(read.succeeded() ? std::move(read.data) : QList<TradingAreaModel>{});
        settle();
    });
    // A failure here also yields an empty list and still settles; otherwise the count would stop
    // at one and the loading scope would not be ended.
    hotel::filterDistricts(code, this, [this, settle](const net::Reply &reply) {
        auto read = hotel::readFilterDistricts(reply);
        rightTableView->choice.setRegions(read.succeeded() ? std::move(read.data) : QList<RegionModel>{});
        settle();
    });
}

bool ScreenController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        layout();
    // The resize is only observed: the base class still decides whether the event is consumed.
    return NoNavViewController::eventFilter(watched, event);
}

// For a view of 375 by 667 the left column is 105 wide, the list 270 wide and 617 high, and the
// confirm button starts at 118 and is 242 wide.
void ScreenController::layout()
{
    const int W = view()->width();
    const int V = view()->height();
    const int leftWidth = qRound(W * 0.28);
    m_left->setGeometry(0, 0, leftWidth, V);
    for (int i = 0; i < groupButtons.size(); ++i)
        groupButtons.at(i)->setGeometry(0, i * 50, leftWidth, 50);
    rightTableView->setGeometry(leftWidth, 0, W - leftWidth, qMax(0, V - 50));
    m_bar->setGeometry(0, V - 50, W, 50);
    resetButton->setGeometry(15, 5, 88, 40);
    determineButton->setGeometry(15 + 88 + 15, 5, W - 15 - 88 - 15 - 15, 40);
    // The left column runs the full height, so the bar must lie above it to cover its lowest 50
    // pixels.
    m_bar->raise();
}

// Button indexes start at 0 and groups at 1, so index 2 shows Group 3, the brands. The index is
// not checked, so it has to be one of a group button.
void ScreenController::chooseGroup(int index)
{
    for (int i = 0; i < groupButtons.size(); ++i)
        groupButtons.at(i)->setSelected(i == index);
    m_left->setSelectedIndex(index);
    rightTableView->showGroup(ScreenChoice::Group(index + 1));
}

void ScreenController::determineBtnClick()
{
    const ScreenChoice::Result result = rightTableView->choice.result();
    // The callback is optional; without it the page still closes and the result is dropped.
    if (screenBlock)
        screenBlock(result.tradingArea, result.district, result.brands, result.services);
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}
