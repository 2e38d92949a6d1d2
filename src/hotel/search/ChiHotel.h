/*
 * Joins the search form, a table and the calendar in one page object. The table asks it for rows,
 * heights and the section header through the data source and delegate overrides, and the calendar
 * hands back the chosen stay through its own delegate call. The criteria live in one public form
 * object, while the private methods split the work by control: opening a picker, taking its
 * result, showing it.
 */
#pragma once

#include "HotelSearchForm.h"

#include "pickers/MSSCalendarViewControllerDelegate.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "ui/Button.h"
#include "ui/NoNavViewController.h"

#include <QPointer>
#include <QStringList>

class ChiHotelHeaderView;
class PriceStarBackFooterView;
namespace platform {
class Location;
class TableView;
struct Placemark;
}

// The hotel search page: city, stay, keyword, price and star, trip nature;
// the query registers the search and opens the result list.
class ChiHotel : public NoNavViewController,
                 public MSSCalendarViewControllerDelegate,
                 public platform::TableViewDataSource,
                 public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit ChiHotel(QObject *parent = nullptr);
    ~ChiHotel() override;

    hotel::HotelSearchForm form;
    QStringList recordArr;
    // Plain pointers, null until set; unlike the QPointer members below, they don't turn null when
    // the widget is destroyed.
    ChiHotelHeaderView *headerView = nullptr;
    platform::TableView *tableView = nullptr;
    QWidget *cityRow() const;
    QWidget *stayRow() const;
    ui::Button *queryButton() const { return m_query; }
    PriceStarBackFooterView *backFooterView();

    void calendarViewConfirmClickWithStartDate(qint64 startDate, qint64 endDate) override;
    void setKeywordTitle(const QString &keyword);
    void queryClick();

    int numberOfRowsInSection(platform::TableView *, int) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    // Both heights ignore their arguments, so a row never grows with its text.
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override { return 30; }
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 60; }
    QWidget *viewForHeaderInSection(platform::TableView *, int) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layout(int W, int H);
    void showStay();
    void showCity(const QString &name);
    // The form's controls: what each opens or clears.
    void hearHeader();
    void openCityPicker();
    void openStayCalendar();
    void openKeywordPage();
    void takeCityName(const QString &name);
    void locate();
    void startLocator();
    void located(const QList<platform::Placemark> &places);
    void stopLocating(const QString &shown);
    void takePriceStar(const QStringList &texts, const QStringList &codes, const QStringList &bounds);
    // Takes the same optional map that HotelHistory's two lookups return; an empty optional there
    // means that no stored entry has the keyword.
    void applyStoredCity(const std::optional<QVariantMap> &entry);
    void httpDATA(const QJsonObject &params);

    // A QPointer doesn't own its object and reads as null once that is destroyed, so queryButton()
    // can return null.
    QPointer<ui::Button> m_query;
    QPointer<PriceStarBackFooterView> m_backFooterView;
    QPointer<platform::Location> loactionManager;
};
