/*
 * Turns a customer number into the home page's title and logo address, and supplies the banner
 * addresses and a day's trip filter. The functions keep no state: roles, settings and the service
 * address are looked up again on each call.
 */
#include "HomeContent.h"

#include "net/ServiceAddress.h"
#include "platform/Settings.h"
#include "ui/CustomerRoles.h"

namespace {

const QString kHomeTitle = QStringLiteral("首页");

} // namespace

QString HomeContent::titleFor(const QString &customerNumber)
{
    // The "notitle" role is tested first, so it wins even when the company also has a title group.
    if (CustomerRoles::has(customerNumber, QStringLiteral("notitle")))
        return QString();
    const int group = CustomerRoles::titleGroupOf(customerNumber);
    // Group 3 reads the setting "titleGroup3"; group 0, or a setting that is empty, falls through
    // to the default title.
    const QString title = group ? platform::Settings::value(QStringLiteral("titleGroup%1").arg(group)) : QString();
    return title.isEmpty() ? kHomeTitle : title;
}

QUrl HomeContent::logoUrl(const QString &customerNumber)
{
    // Encoding keeps a character such as "/" or "?" from changing the path: "A/1" becomes "A%2F1".
    const QString number = QString::fromLatin1(QUrl::toPercentEncoding(customerNumber));
    return QUrl(net::serviceAddress() + QStringLiteral("/Images/App/Logo/") + number + QStringLiteral(".png"));
}

QList<QUrl> HomeContent::bannerUrls()
{
    QList<QUrl> urls;
    for (const char *name : {"img1.jpg", "img2.jpg", "img4.jpg"})
        urls << QUrl(net::serviceAddress() + QStringLiteral("/Images/Img/Sys/") + QLatin1String(name));
    return urls;
}

QVariantMap HomeContent::todayFilter(const QDate &today)
{
    const QString format = QStringLiteral("yyyy-MM-dd");
    const QString day = today.toString(format);
    return {
        {"PE_NAME", QString()},
        {"SAIL_S_CITY", QString()},
        {"SAIL_E_CITY", QString()},
        {"SAIL_F_NO", QString()},
        {"ORDER_STATES", QStringLiteral("已出票")},
        {"ORDER_CHECK_STATES", QString()},
        {"S_DATE", today.addDays(-180).toString(format)},
        {"E_DATE", day},
        {"SAIL_S_DATE", day},
        {"SAIL_E_DATE", day},
    };
}
