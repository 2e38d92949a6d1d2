/*
 * Declares a page that is at once data source and delegate of its table and delegate of its
 * segmented control, so rows, taps and segment changes all come back to this one object. The rows
 * are shared passenger records, not copies: whoever edits a record through the same pointer
 * changes what this list holds. The private part pairs the fixed frames with the state of loading,
 * which both the reading and the adding of passengers depend on.
 */
#pragma once

#include "YJSegmentedControl.h"
#include "passengerModel.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QRect>

#include <memory>

namespace platform {
class BarButtonItem;
class ImageView;
}
namespace ui {
class Button;
}
namespace net {
class Reply;
}

// "旅客信息": the user's temporary and frequent passengers, one list per
// segment; adds, deletes several at once, and opens one passenger.
class commonPassengerVC : public NoNavViewController,
                          public platform::TableViewDataSource,
                          public platform::TableViewDelegate,
                          public YJSegmentedControlDelegate
{
    Q_OBJECT
public:
    using Passenger = std::shared_ptr<passengerModel>;

    explicit commonPassengerVC(QObject *parent = nullptr);

    // The views are held by QPointer, which turns null once the widget is destroyed, so test one
    // before using it outside the page's normal life.
    QPointer<YJSegmentedControl> segment;
    QPointer<platform::TableView> commonPassengerTab;
    QList<Passenger> PassengerArr;
    // Holds the same shared pointers as PassengerArr, so an entry found in both lists is one
    // record.
    QList<Passenger> deleteArray;
    QPointer<ui::Button> addBtn;
    QPointer<platform::BarButtonItem> selectBtn;
    QPointer<platform::ImageView> TickNoDataView;

    static const QString TemporaryAddTitle; // "  新增临时旅客"
    static const QString FrequentAddTitle;  // "  新增常用旅客"
    static const QString DeleteTitle;       // "  删除"

    // Whether the frequent list came from the service; until then an add loads it again.
    bool isFrequentListLoaded() const { return m_frequentLoaded; }
    bool isLoading() const { return m_loading; }
    bool isNoDataShown() const;

    void segumentSelectionChange(int index) override;
    void readCommonPassengerData();
    void selectBtnClick();
    void addNewPassengerAct();
    void removeCommonPassengerData();
    // The look-up's answer: the whole new frequent list.
    void lookedUp(const QJsonArray &employees);
    void Choose_AddOrSubtract_OrgLinkManData();

    int numberOfRowsInSection(platform::TableView *, int) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override { return 65; }
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;
    void didDeselectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    struct Layout
    {
        QRect segment;
        QRect table;
        QRect addButton;
        QPoint noDataCentre;
    };
    // Static, so the frames follow from W and H alone and can be worked out before any view
    // exists.
    static Layout layout(int W, int H);

    int selectedSegment() const;
    QString segmentAddTitle() const;
    void leaveEditMode();
    void showNoData(bool shown);
    // Takes the generation and segment along with the reply, so an answer can be matched to the
    // load that asked for it.
    void listLoaded(int generation, int segmentIndex, const net::Reply &reply);
    void openLookUp();
    void openAddForm();
    void updateSent(const net::Reply &reply, const QString &fallback);

    Layout m_frames;
    int m_generation = 0;
    bool m_loading = false;
    bool m_frequentLoaded = false;
};
