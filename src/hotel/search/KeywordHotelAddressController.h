#pragma once

#include "AdminiModel.h"

#include "platform/ViewController.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class AdminUICollectionReusableView;
class BrandTableView;
class KeywordTabPages;
class RecordTableView;
class SearchBarTableView;
class failImage;
namespace platform {
class SearchBar;
}
namespace ui {
class Button;
}

// The keyword page of a hotel search in one city: live results while the
// user types, the city's history, hot trading areas, brands and districts.
// A choice goes back through one callback and the page closes.
class KeywordHotelAddressController : public platform::ViewController
{
    Q_OBJECT
public:
    explicit KeywordHotelAddressController(QObject *parent = nullptr);

    // The opener's own dictionary, read when a choice is recorded.
    std::shared_ptr<QJsonObject> topDict = std::make_shared<QJsonObject>();
    std::function<void(const QString &text)> recordBlock;
    std::function<void(const QString &text)> administrativeRegionBlock;
    std::function<void(const QString &text)> brandAreaBlock;

    QStringList mainDataArr;
    QStringList tradingAreaArr;
    QList<AdminiModel> administrativeRegionArr;
    int mainArrInteger = 3;
    int adminiInteger = 0;

    platform::SearchBar *searchVc = nullptr;
    SearchBarTableView *searchBarTableView = nullptr;
    QList<ui::Button *> tabs; // the tabs' own, in their order
    RecordTableView *recordTableView = nullptr;
    RecordTableView *tradingAreaTableView = nullptr;
    BrandTableView *brandTableView = nullptr;
    QWidget *administrativeRegionCollectionView = nullptr;
    QList<QPointer<failImage>> overlays;

    // The tab at a position (0 first) is chosen.
    void selectTab(int index);
    int selectedTab() const;
    void searchTextChanged(const QString &text);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void layout();
    void layoutGrid();
    void sendLists();
    void httpSearchBar(const QString &text);
    void choose(const std::function<void(const QString &)> &callback, const QString &text, bool record);
    void clearHistory();
    void noData(QWidget *list);
    void addTradingAreaData(int tag);
    void showPagesInView();

    // The tabs and the pages of the lists under them, made anew with the form.
    QPointer<KeywordTabPages> m_tabPages;
    // The page's own no-data overlay, seen only where the pages leave it bare.
    QPointer<failImage> m_pageOverlay;
    bool m_gridWithdrawn = false;
    AdminUICollectionReusableView *m_gridFooter = nullptr;
    quint64 m_liveGeneration = 0;
    quint64 m_formGeneration = 0;
};
