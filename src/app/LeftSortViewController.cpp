/*
 * Builds the side menu: a picture button, two lines about the user, a city label and a notice.
 * viewDidLoad creates the widgets, subscribes to "leftUser", starts the location request and then
 * places everything with layout. Two results arrive later: the notification fills the name and
 * department labels, and a position is geocoded into a city, which showCity writes before running
 * layout again. m_cityTextWidth carries the outcome between the two: zero means that no city has
 * been shown yet. Sizes are mostly fractions of the screen's width and height.
 */
#include "LeftSortViewController.h"

#include "LeftSlideViewController.h"
#include "platform/Alert.h"
#include "platform/ColorView.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/Location.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "ui/AppRoutes.h"
#include "ui/UIColorHex.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

QLabel *whiteLabel(QWidget *parent, qreal fontSize, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(parent);
    label->setFont(platform::Fonts::system(fontSize));
    label->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    label->setAlignment(alignment);
    return label;
}

// The profile picture with its corners rounded smooth at any pixel ratio: a
// mask rounds them in whole points, in steps at two and three pixels a point.
class RoundedPictureButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Read at each paint, since the window may move to a screen with another ratio.
        const qreal ratio = devicePixelRatio();
        const QPixmap picture = icon().pixmap(iconSize(), ratio);
        if (picture.isNull())
            return;
        // The rounded picture is kept between paints and redone only when the icon's pixmap or the
        // pixel ratio changes.
        if (picture.cacheKey() != m_from || m_rounded.devicePixelRatio() != ratio) {
            m_from = picture.cacheKey();
            QImage flat = picture.toImage();
            flat.setDevicePixelRatio(1); // drawn below in device pixels
            // The format needs an alpha channel, for the corners outside the rounded shape stay
            // transparent.
            m_rounded = QImage(flat.size(), QImage::Format_ARGB32_Premultiplied);
            m_rounded.fill(Qt::transparent);
            QPainter rounding(&m_rounded);
            rounding.setRenderHint(QPainter::Antialiasing);
            rounding.setPen(Qt::NoPen);
            // The picture serves as the brush, so the antialiased edge of the filled shape blends
            // the picture itself; clipping to a path would not smooth it the same way.
            rounding.setBrush(flat);
            // A quarter of the button's width, turned into device pixels: 60 points at ratio 2
            // give 15 * 2 = 30.
            const qreal radius = width() / 4.0 * ratio;
            rounding.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(flat.size())), radius, radius);
            // The painter must be finished before the image it paints on has its ratio changed.
            rounding.end();
            m_rounded.setDevicePixelRatio(ratio);
        }
        // The size in points, used to centre the picture when it is smaller than the button.
        const QSizeF shown = m_rounded.deviceIndependentSize();
        QPainter(this).drawImage(QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown),
                                 m_rounded);
    }

private:
    qint64 m_from = 0;
    QImage m_rounded;
};

} // namespace

LeftSortViewController::LeftSortViewController(QObject *parent)
    : platform::ViewController(parent)
{
}

void LeftSortViewController::viewDidLoad()
{
    const int w = platform::Screen::width();
    // Created first, so it lies beneath its siblings, which stack in the order they are made.
    m_background = new platform::ImageView(view());
    m_background->setImageNamed(QStringLiteral("side"));

    m_headView = new RoundedPictureButton(view());
    m_headView->setFlat(true);
    m_headView->setIcon(platform::Images::icon(QStringLiteral("ico_user_logo")));
    m_headView->setAccessibleName(QStringLiteral("个人信息")); // it opens the personal data page
    connect(m_headView, &QPushButton::clicked, this, &LeftSortViewController::HeadAct);

    // Font sizes follow the screen width: at 375 points this is 16 and the department's is 12.
    m_nameLabel = whiteLabel(view(), 0.0426667 * w);
    m_departmentLabel = whiteLabel(view(), 0.032 * w);
    // LeftSlideViewController::addUserData posts this after each successful reading of the user's
    // details.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, QStringLiteral("leftUser"), [this](const platform::Notification &note) { userDate(note); });

    m_line = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#079ceb")), view());
    m_cityLabel = whiteLabel(view(), 0.032 * w, Qt::AlignCenter);
    // Needs m_cityLabel to exist, since a position found later ends up in it.
    locate();

    m_notice = whiteLabel(view(), 14, Qt::AlignCenter);
    m_notice->setText(QStringLiteral("我的日程，敬请期待"));
    layout(w, platform::Screen::height());
}

void LeftSortViewController::viewWillAppear(bool animated)
{
    // The controller may stand outside a navigation stack, and then there is no bar to hide.
    if (platform::NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(true, animated);
}

void LeftSortViewController::layout(int width, int height)
{
    const double w = width;
    const double h = height;
    m_background->setGeometry(0, 0, width, height);

    // The picture is square and sized by the width alone: 60 points on a 375-point screen.
    const int head = qRound(0.16 * w);
    m_headView->setGeometry(qRound(0.04 * w), qRound(0.104948 * h), head, head);
    m_headView->setIconSize(QSize(head, head));

    // QRect::right() is the last column inside the rectangle, so the 1 gives the true edge: from x
    // 15 with width 60, right() is 74 and the edge 75. The same holds for bottom() below.
    const int textLeft = m_headView->geometry().right() + 1 + qRound(0.02 * w);
    m_nameLabel->setGeometry(textLeft, qRound(0.11994 * h), qRound(0.533333 * w), qRound(0.0262369 * h));
    m_departmentLabel->setGeometry(textLeft, m_nameLabel->geometry().bottom() + 1 + qRound(0.0149925 * h),
                                   qRound(0.533333 * w), qRound(0.0224888 * h));

    // Placed from the picture's bottom: on 375 by 667 points that is 70 + 60 + 10 = 140. The city
    // label and the notice are placed from this line in turn, so it has to be set before them.
    m_line->setGeometry(0, m_headView->geometry().bottom() + 1 + qRound(0.0149925 * h), width, 1);
    // Once a city is shown the label fits its text and stands by the menu's right edge.
    const int cityY = m_line->y() - qRound(0.0262369 * h);
    const int cityHeight = qRound(0.0224888 * h);
    // With a menu of 307 and a text 120 wide, the label starts at 187 and ends at the menu's edge.
    if (m_cityTextWidth == 0)
        m_cityLabel->setGeometry(0, cityY, qRound(0.4 * w), cityHeight);
    else
        m_cityLabel->setGeometry(LeftSlideViewController::menuWidth(width) - m_cityTextWidth, cityY, m_cityTextWidth,
                                 cityHeight);

    const int lineBottom = m_line->geometry().bottom() + 1;
    const int menu = LeftSlideViewController::menuWidth(width);
    // Centres a box of 200 by 40 across the menu's width, not the screen's, and halfway between
    // the line and the bottom.
    m_notice->setGeometry(menu / 2 - 100, (lineBottom + height) / 2 - 20, 200, 40);
}

void LeftSortViewController::userDate(const platform::Notification &note)
{
    // A key absent from the notification reads as an empty string and clears its label.
    m_nameLabel->setText(note.userInfo.value(QStringLiteral("USER_NAME")).toString());
    m_departmentLabel->setText(note.userInfo.value(QStringLiteral("O_NAME")).toString());
}

void LeftSortViewController::locate()
{
    // With location services off no Location is created, and the label stays empty.
    if (!platform::Location::locationServicesEnabled()) {
        platform::Alert::show(QStringLiteral("提示"), QStringLiteral("定位不成功 ,请确认开启定位"),
                              {QStringLiteral("确定"), QStringLiteral("取消")});
        return;
    }
    m_location = new platform::Location(this);
    // Both callbacks are set before the updates start, so that an early answer is not lost. The
    // argument's type picks the overload: a list of positions or an error text.
    m_location->didUpdateLocations = [this](const QList<QGeoPositionInfo> &locations) { locationManager(locations); };
    m_location->didFailWithError = [this](const QString &error) { locationManager(error); };
    m_location->startUpdatingLocation();
}

void LeftSortViewController::locationManager(const QList<QGeoPositionInfo> &locations)
{
    // last() must not be called on an empty list; the updates go on until a position comes.
    if (locations.isEmpty())
        return;
    m_location->reverseGeocodeLocation(
        locations.last().coordinate(),
        [this](const QList<platform::Placemark> &places, const QString &) { showCity(places); });
    // One position is enough; the geocoder's answer comes separately, through the callback above.
    m_location->stopUpdatingLocation();
}

void LeftSortViewController::locationManager(const QString &)
{
    // Without a position the label keeps what it shows.
}

void LeftSortViewController::showCity(const QList<platform::Placemark> &places)
{
    // With no place found, m_cityTextWidth and the label stay as they were.
    if (places.isEmpty())
        return;
    const platform::Placemark &place = places.first();
    // Falls back to the administrative area when the place has no locality.
    const QString city = place.locality.isEmpty() ? place.administrativeArea : place.locality;
    const QString text = QStringLiteral("当前位置:") + city;
    const int width = platform::Screen::width();
    // Measured in a larger font than the label's own, about 14 against 12 at 375 points, so the
    // centred text has room to spare.
    m_cityTextWidth = QFontMetrics(platform::Fonts::system(0.0373333 * width)).horizontalAdvance(text);
    m_cityLabel->setText(text);
    // The new width takes effect only here, where layout moves the label from the left to the
    // menu's right edge.
    layout(width, platform::Screen::height());
}

void LeftSortViewController::HeadAct()
{
    // The head presents the personal data page in a stack of its own; nothing without the route.
    if (const auto makePage = ui::AppRoutes::shared().makePersonalDataPage)
        presentViewController(new platform::NavigationController(makePage()), true);
}
