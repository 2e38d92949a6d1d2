#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

// What the home page shows for a company, without any widget.
class HomeContent
{
public:
    // The navigation title: the company's title group's display title, none
    // for the "notitle" companies, "首页" for everybody else.
    static QString titleFor(const QString &customerNumber);
    // The service addresses of the company logo and of the three banners.
    static QUrl logoUrl(const QString &customerNumber);
    static QList<QUrl> bannerUrls();
    // The orders list's filter for the trips of the day.
    static QVariantMap todayFilter(const QDate &today);
};
