#pragma once

#include "DaysListModel.h"

#include "platform/ColorView.h"
#include "platform/SidewaysDrag.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"

#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QString>

class HotelFillInSetup;
class QLabel;
namespace platform {
class TableView;
}

// The stay's price night by night, under "费用明细" and above the total to pay
// at the hotel. The owning page sets the figures, writes the total into
// `price` and reloads `mainTableView`; the panel only lays them out. It
// slides up over the page to meet the top of the page's footer, with a dim
// cover over the rest of the page, and back down below the page.
class DetailsOfChargesView : public platform::ColorView,
                             public platform::Overlay,
                             public platform::TableViewDataSource,
                             public platform::TableViewDelegate
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 44;
    static constexpr int TitleHeight = 44;
    static constexpr int FooterHeight = 88;
    static constexpr int ClosedHeight = 300;
    // What an open panel adds to its rows: the title and footer bands and their rules.
    static constexpr int OpenChrome = 134;
    static constexpr int SlideMs = 300;

    explicit DetailsOfChargesView(QWidget *parent = nullptr);

    int day = 0;
    QString startDate; // "yyyy年MM月dd日" or "yyyy-MM-dd"
    QString endDate;
    QJsonArray mainDataArray;           // ordinary hotels: one "RatePlan_Price" entry per night
    QList<DaysListModel> daysListArray; // agreement hotels: the nights themselves
    QString breakfast;
    QString numberRoom;
    QString numberPrice;
    QString type;

    QLabel *detailed = nullptr;
    platform::TableView *mainTableView = nullptr;
    QLabel *pay = nullptr;
    QLabel *price = nullptr;

    // The open panel's height: a row per night over the title and the footer,
    // never more than 0.6 of the screen.
    static int openHeight(int nights, int screenHeight);

    // Slides up into footer's parent so that its lower edge meets the footer's
    // top, and dims the part of the page above the footer; a tap on the dim
    // part closes the panel.
    void openAbove(QWidget *footer);
    // Slides below the bottom of its parent and takes the dim cover away.
    void close();
    bool isOpen() const { return m_open; }
    // A fill-in page's stay, rooms and total; the nights are the page's to add.
    void fill(const HotelFillInSetup &setup);

    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

signals:
    // The panel closed by any way: the price button, the cover, the page leaving.
    void closed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layout(int W, int H);
    void slideTo(const QRect &frame);

    QPointer<QWidget> m_backView;
    bool m_open = false;
};
