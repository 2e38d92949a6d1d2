/*
 * Hosts the city list as a page of its own and passes the chosen city back through block.
 * viewDidLoad reads isInteger to pick the toggle button and to build the child controller, so it
 * must be set before the view loads. The child then calls back here for its hot cities, the chosen
 * city and the start and end of a search. The toggle does not rebuild the child: it posts a
 * notification with the number of the table wanted.
 */
#include "AddressPickerDemo.h"

#include "BAddressPickerController.h"
#include "CityIndex.h"
#include "PickerView.h"
#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Pinyin.h"
#include "platform/TabBarController.h"

namespace {
// Both toggles post under this one name; the table number travels in the info map under "object".
const QString ToggleNotification = QStringLiteral("BAddressPickerController_NotificationCenter");
}

AddressPickerDemo::AddressPickerDemo(QObject *parent)
    : platform::ViewController(parent)
{
    platform::Pinyin::prepare();
    setHidesBottomBarWhenPushed(true);
}

QWidget *AddressPickerDemo::loadView()
{
    auto *view = new PickerView;
    // The child controller exists only from viewDidLoad on, so an earlier resize is skipped.
    view->onResize = [this](int W, int H) {
        if (m_addressPickerController)
            m_addressPickerController->view()->setGeometry(0, 0, W, H);
    };
    return view;
}

void AddressPickerDemo::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    setTitle(QStringLiteral("请选择城市"));
    navigationItem().setLeftBarButtonItem(
        platform::BarButtonItem::withImage(QStringLiteral("ico_left_white_max"), [this] { pop(); }));
    // The button names the table a tap leads to, not the one shown: "4" starts on international
    // cities, so its button reads domestic and calls switchOpen, which asks for "5". Other values
    // get no button.
    if (isInteger == QLatin1String("4"))
        navigationItem().setRightBarButtonItem(
            platform::BarButtonItem::withTitle(QStringLiteral("国内城市"), [this] { switchOpen(); }));
    else if (isInteger == QLatin1String("5"))
        navigationItem().setRightBarButtonItem(
            platform::BarButtonItem::withTitle(QStringLiteral("国际城市"), [this] { switch_NO(); }));

    m_addressPickerController = new BAddressPickerController(view()->rect(), isInteger);
    m_addressPickerController->setIsIntege(isInteger);
    m_addressPickerController->setDataSource(this);
    m_addressPickerController->setDelegate(this);
    addChildViewController(m_addressPickerController);
    QWidget *list = m_addressPickerController->view();
    // Qt hides a widget when it is given a new parent, so the list needs the explicit show()
    // below.
    list->setParent(view());
    list->setGeometry(view()->rect());
    list->show();
}

void AddressPickerDemo::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    setHidesBottomBarWhenPushed(true);
}

// Asks for the international table, "4", and swaps the button for one that leads back through
// switchOpen.
void AddressPickerDemo::switch_NO()
{
    navigationItem().setRightBarButtonItem(
        platform::BarButtonItem::withTitle(QStringLiteral("国内城市"), [this] { switchOpen(); }));
    platform::NotificationCenter::defaultCenter().postNotification(ToggleNotification, nullptr,
                                                                   {{QStringLiteral("object"), QStringLiteral("4")}});
}

// The reverse of switch_NO: asks for the domestic table, "5", and offers the way to the
// international one.
void AddressPickerDemo::switchOpen()
{
    navigationItem().setRightBarButtonItem(
        platform::BarButtonItem::withTitle(QStringLiteral("国际城市"), [this] { switch_NO(); }));
    platform::NotificationCenter::defaultCenter().postNotification(ToggleNotification, nullptr,
                                                                   {{QStringLiteral("object"), QStringLiteral("5")}});
}

QStringList AddressPickerDemo::arrayOfHotCitiesInAddressPicker(BAddressPickerController *)
{
    return CityIndex::hotCitiesOf(isInteger);
}

void AddressPickerDemo::addressPicker(BAddressPickerController *, const QString &city)
{
    // block may be unset, and calling an empty std::function throws. It runs before the pop, while
    // this page is still in place.
    if (block)
        block(city);
    pop();
}

// Hides the navigation bar for the length of a search; endSearch must follow to bring it back.
void AddressPickerDemo::beginSearch(platform::SearchBar *)
{
    if (platform::NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(true, true);
}

void AddressPickerDemo::endSearch(platform::SearchBar *)
{
    if (platform::NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(false, true);
}

void AddressPickerDemo::pop()
{
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
