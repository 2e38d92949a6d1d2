/*
 * Declares a page that is its own table data source and delegate, for the city list and for the
 * search results alike. The mode string and the city index behind it feed the public lists, which
 * the table callbacks read back when drawing. A caller sets a delegate to receive the chosen city
 * and may set a data source to supply the hot cities.
 */
#pragma once

#include "BAddressPickerDataSource.h"
#include "BAddressPickerDelegate.h"
#include "CityIndex.h"
#include "platform/SearchBar.h"
#include "platform/SearchDisplayController.h"
#include "platform/TableView.h"
#include "platform/ViewController.h"

#include <QMap>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <optional>

namespace platform {
struct Notification;
}

// The city list: current city, recent cities, hot cities and one section
// per initial letter, with a letter index and a pinyin search above it.
class BAddressPickerController : public platform::ViewController,
                                 public platform::TableViewDataSource,
                                 public platform::TableViewDelegate
{
    Q_OBJECT
public:
    BAddressPickerController(const QRect &frame, const QString &mode, QObject *parent = nullptr);
    ~BAddressPickerController() override;

    QString isIntege() const { return m_isIntege; }
    void setIsIntege(const QString &mode) { m_isIntege = mode; }
    void setDataSource(BAddressPickerDataSource *dataSource);
    BAddressPickerDelegate *delegate() const { return m_delegate; }
    void setDelegate(BAddressPickerDelegate *delegate) { m_delegate = delegate; }

    // The letter groups, built on first use after creation or a mode change.
    const QMap<QString, QStringList> &dictionary();
    // The comma operator calls dictionary() first for its effect, so the titles are read from an
    // index that has been built.
    const QStringList &titleArray() { return dictionary(), m_index.titleArray(); }
    QStringList cities;
    // Empty until a data source is set or a mode notification arrives; the hot section then still
    // has its one row.
    QStringList hotCities;
    // The hits of the latest search text, in the order of the results table's rows; emptied when
    // the search ends.
    QStringList resultArray;

    // The hot cities of the current mode.
    QStringList city() const;
    // Builds the index from the caller's records instead of the mode's cities; the two keys name
    // the record fields to read.
    void searchCityPathArr(const QVariantList &records, const QString &nameKey, const QString &pinyinKey);
    // Keeps at most two cities, newest first, under a preferences key that depends on the mode.
    void saveCurrentCity(const QString &city);
    // Expects the new mode as a string under "object" in the notification's user info.
    void pushViewTableController(const platform::Notification &notification);

    platform::TableView *tableView() const { return m_tableView; }
    platform::SearchBar *searchBar() const { return m_searchBar; }
    platform::SearchDisplayController *searchDisplayController() const { return m_searchDisplay; }

    // Table data source and delegate, for the list and the search results.
    int numberOfSections(platform::TableView *tableView) override;
    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    QStringList sectionIndexTitles(platform::TableView *tableView) override;
    int sectionForSectionIndexTitle(platform::TableView *tableView, const QString &title, int index) override;
    qreal heightForRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *tableView, int section) override;
    qreal heightForFooterInSection(platform::TableView *tableView, int section) override;
    QWidget *viewForHeaderInSection(platform::TableView *tableView, int section) override;
    QWidget *viewForFooterInSection(platform::TableView *tableView, int section) override;
    void willDisplayCell(platform::TableView *tableView, platform::TableViewCell *cell,
                         const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

protected:
    QWidget *loadView() override;
    void viewDidLoad() override;

private:
    void initData();
    void initSearchBar();
    void initTableView();
    void layout(int W, int H);
    void choose(const QString &city);
    bool hasRecentCities() const;
    void beginSearch();
    void endSearch();

    // The mode: it selects the index, the hot cities and the recent cities' key.
    QString m_isIntege;
    QRect m_frame;
    CityIndex m_index;
    // False means that the next dictionary() call builds the index from the mode.
    bool m_indexBuilt = false;
    // Not owned and not tracked: the delegate must outlive the page or be reset to null, which
    // turns choices off.
    BAddressPickerDelegate *m_delegate = nullptr;
    // These guarded pointers are null until viewDidLoad() and become null again if the objects are
    // destroyed first, hence the tests before use.
    QPointer<platform::TableView> m_tableView;
    QPointer<platform::SearchBar> m_searchBar;
    QPointer<platform::SearchDisplayController> m_searchDisplay;
    QList<QPoint> m_restingPositions;
};
