/*
 * Stacks a menu, a black cover and the main interface in one container, and slides the main
 * interface aside to open the menu. Opening also fades the cover out and requests the user's
 * details, which go out as a "leftUser" notification; closing reverses the slide and drops the
 * stored details. m_closed records the state, so that layout puts the main interface in the right
 * place. An application-wide event filter, installed once the view is loaded, turns a press on the
 * main interface into a close.
 */
#include "LeftSlideViewController.h"

#include "account/AccountOperations.h"
#include "account/AccountReaders.h"
#include "account/UserInformationModel.h"
#include "net/Reply.h"
#include "platform/Accessibility.h"
#include "platform/Animations.h"
#include "platform/ColorView.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "platform/TableView.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>

namespace {

// The share of the width the main interface keeps when the menu is open: at 375 points it is 68,
// which leaves 307 for the menu.
constexpr double StripFraction = 0.181333;
constexpr double ClosedCoverOpacity = 0.9;

QString orNone(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("无") : text;
}

} // namespace

LeftSlideViewController::LeftSlideViewController(platform::ViewController *leftVC, platform::ViewController *mainVC,
                                                 QObject *parent)
    : platform::ViewController(parent)
    , m_leftVC(leftVC)
    , m_mainVC(mainVC)
{
    addChildViewController(leftVC);
    addChildViewController(mainVC);
}

LeftSlideViewController::~LeftSlideViewController()
{
    // The filter was installed on the application object, which outlives this controller.
    qApp->removeEventFilter(this);
}

int LeftSlideViewController::menuWidth(int screenWidth)
{
    return screenWidth - qRound(StripFraction * screenWidth);
}

QVariantMap &LeftSlideViewController::LeftUserDic()
{
    // close resets the dictionary, so the first use after it starts from an empty one.
    if (!m_leftUserDic)
        m_leftUserDic.emplace();
    return *m_leftUserDic;
}

QWidget *LeftSlideViewController::loadView()
{
    QWidget *container = platform::ViewController::loadView();

    QWidget *menu = m_leftVC->view();
    menu->setParent(container);
    // Stays hidden until viewWillAppear shows it.
    menu->hide();

    m_contentView = new platform::ColorView(Qt::black, container);
    // The cover lies over the menu even when fully transparent, so without this it would take the
    // menu's touches.
    m_contentView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cover = new QGraphicsOpacityEffect(m_contentView);
    // The effect starts at the closed value because m_closed starts true; setGraphicsEffect then
    // gives its ownership to the cover.
    m_cover->setOpacity(ClosedCoverOpacity);
    m_contentView->setGraphicsEffect(m_cover);

    // Only a direct child of the menu's view counts. Without one the pointer stays null, which is
    // why each later use tests it.
    m_leftTableView = menu->findChild<platform::TableView *>(QString(), Qt::FindDirectChildrenOnly);

    QWidget *main = m_mainVC->view();
    main->setParent(container);
    // Raised last, which fixes the order from bottom to top: menu, cover, main interface.
    main->raise();
    main->show();
    // The menu under it is read only where the main interface leaves it in view.
    platform::Accessibility::setCovering(main);

    layout(platform::Screen::width(), platform::Screen::height());
    qApp->installEventFilter(this);
    return container;
}

void LeftSlideViewController::layout(int width, int height)
{
    const QRect screen(0, 0, width, height);
    m_leftVC->view()->setGeometry(screen);
    m_contentView->setGeometry(screen);
    // Follows m_closed, so laying out while the menu is open keeps the main interface shifted.
    m_mainVC->view()->setGeometry(screen.translated(m_closed ? 0 : menuWidth(width), 0));
    if (m_leftTableView)
        m_leftTableView->setGeometry(0, 0, menuWidth(width), height);
}

void LeftSlideViewController::viewWillAppear(bool animated)
{
    m_leftVC->view()->show();
    // Both children are told of the container's appearance; each begin here is matched by an end
    // in viewDidAppear.
    m_leftVC->beginAppearanceTransition(true, animated);
    m_mainVC->beginAppearanceTransition(true, animated);
}

void LeftSlideViewController::viewDidAppear(bool)
{
    m_leftVC->endAppearanceTransition();
    m_mainVC->endAppearanceTransition();
}

void LeftSlideViewController::viewWillDisappear(bool animated)
{
    m_leftVC->beginAppearanceTransition(false, animated);
    m_mainVC->beginAppearanceTransition(false, animated);
}

void LeftSlideViewController::viewDidDisappear(bool)
{
    m_leftVC->endAppearanceTransition();
    m_mainVC->endAppearanceTransition();
}

void LeftSlideViewController::openLeftView()
{
    // Called for its effect: it loads the view if needed, so that m_cover and the table exist
    // before they are used.
    view();
    const int width = platform::Screen::width();
    platform::Animations::animate(true, m_mainVC->view(), "pos", QPoint(menuWidth(width), 0));
    m_closed = false;
    if (m_leftTableView)
        m_leftTableView->move(0, 0);
    platform::Animations::animate(true, m_cover, "opacity", 0.0);
    // Asked again at each opening, so the menu's names are refreshed each time.
    addUserData();
}

void LeftSlideViewController::closeLeftView()
{
    close(platform::Animations::DefaultDuration);
}

void LeftSlideViewController::close(int durationMs)
{
    view();
    platform::Animations::animate(true, m_mainVC->view(), "pos", QPoint(0, 0), {}, durationMs);
    m_closed = true;
    // Parks the table partly off the left edge: a width of 307 gives 30 - 153 = -123. openLeftView
    // puts it back at 0 without animation.
    if (m_leftTableView)
        m_leftTableView->move(30 - m_leftTableView->width() / 2, 0);
    platform::Animations::animate(true, m_cover, "opacity", ClosedCoverOpacity, {}, durationMs);
    m_leftUserDic.reset();
}

void LeftSlideViewController::addUserData()
{
    account::userInformation(this, [this](const net::Reply &reply) {
        const auto read = account::readUserInformation(reply);
        // On a failure nothing is posted, so observers keep what they show.
        if (!read.succeeded())
            return;
        const UserInformationModel &information = read.data;
        QVariantMap &user = LeftUserDic();
        user.insert(QStringLiteral("O_NAME"), orNone(information.Sys_Org.O_NAME));
        user.insert(QStringLiteral("USER_NAME"), orNone(information.Sys_User.USER_NAME));
        platform::NotificationCenter::defaultCenter().postNotification(QStringLiteral("leftUser"), this, user);
    });
}

bool LeftSlideViewController::passesThrough(QWidget *touched)
{
    // A widget without the "tag" property reads as 0 and so does not pass through.
    return touched && touched->property("tag").toInt() == PassThroughTag;
}

bool LeftSlideViewController::gestureRecognizer(QWidget *touched)
{
    if (passesThrough(touched))
        return false;
    close(CloseOnTouchMs);
    return true;
}

bool LeftSlideViewController::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the events of the whole application, so unrelated ones leave at once. The
    // isViewLoaded test also keeps a mere press from loading the view.
    if (event->type() != QEvent::MouseButtonPress || !isViewLoaded())
        return false;
    auto *touched = qobject_cast<QWidget *>(watched);
    QWidget *main = m_mainVC->view();
    // Accepts the main view itself or a descendant of it; presses on the menu are left alone. The
    // cast above yields null for objects that are not widgets.
    if (!touched || (touched != main && !main->isAncestorOf(touched)))
        return false;
    // A press that no widget takes travels up to the parents; test it once.
    const auto timestamp = static_cast<QMouseEvent *>(event)->timestamp();
    // The same press offered to a parent carries the same timestamp. Without this test a tagged
    // child would be passed over, and its untagged parent would then close the menu.
    if (timestamp == m_lastTouch)
        return false;
    m_lastTouch = timestamp;
    gestureRecognizer(touched);
    // Returned even after closing, so the press still reaches the widget under it.
    return false;
}
