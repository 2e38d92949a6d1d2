#pragma once

#include "AP_Get_OrderModel.h"
#include "ConfirmOrderSections.h"

#include "platform/Cover.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "travellers/AP_IsShowIsWriteModel.h"
#include "ui/LoadingScope.h"
#include "ui/NoNavViewController.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <optional>

class QPushButton;
class SimilarStroke;
namespace net {
class Reply;
}
namespace platform {
class ImageView;
class TableView;
}

// "5/6 确认订单": the saved order of the search code for review, the
// similar-trip warning, then the submission that opens the result page.
class AP_MakeSureOrderViewController : public NoNavViewController,
                                       public platform::TableViewDataSource,
                                       public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit AP_MakeSureOrderViewController(QObject *parent = nullptr);
    ~AP_MakeSureOrderViewController() override;

    void setIs_Show_BX(int value) { m_isShowBx = value; }
    void setIsShowArray(const QList<AP_Get_OrderModel> &array) { m_isShowArray = array; }
    void setShowWriteArray(const std::optional<AP_IsShowIsWriteModel> &flags) { m_showWriteArray = flags; }

    // Handed on to the result page.
    int number = 0;

    QString userNumber;
    int trapStr = 0; // 1 a private trip
    std::optional<ConfirmOrderSections> saved;
    QList<ConfirmSection> mainDataArray;
    QStringList strokeArray;
    QPointer<SimilarStroke> similarStroke;

    platform::TableView *mainTabview = nullptr;
    QWidget *backViewfooter = nullptr;
    QPushButton *_totalAmount = nullptr; // "上一步"
    QPushButton *_next = nullptr;        // "确认预定"
    platform::ImageView *backImage = nullptr;

    void httpRequst();
    // "确认预定": the similar-trip check, then the submission.
    void similar();
    // The warning of h points (at most the screen less 100) over the dimming cover.
    SimilarStroke *similarStrokeHeight(int h);
    void nextController();
    void leftpop();
    // A tap on the cover: the warning goes and nothing is submitted.
    void hideKeyBoard();
    platform::Cover *backblackView() const { return m_cover; }

    // The travellers' row height: taller with insurance, and taller again for two legs.
    qreal travellerRowHeight() const;

    int numberOfSections(platform::TableView *) override { return int(mainDataArray.size()); }
    int numberOfRowsInSection(platform::TableView *, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int section) override;
    qreal heightForFooterInSection(platform::TableView *, int section) override;
    QWidget *viewForHeaderInSection(platform::TableView *, int section) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

signals:
    // Going back, with the section list; no page listens.
    void block(const QList<ConfirmSection> &sections);

protected:
    void viewDidLoad() override;

private:
    void showOrder(const net::Reply &reply);
    void failed();
    void layout(int W, int H);
    void closeWarning();
    void setAlertController(const QString &text);
    bool needsApproval() const;
    std::optional<ConfirmSection::Kind> kindAt(int section) const;
    bool followsContact(int section) const;

    int m_isShowBx = 0;
    QList<AP_Get_OrderModel> m_isShowArray;
    std::optional<AP_IsShowIsWriteModel> m_showWriteArray;
    QPointer<platform::Cover> m_cover;
    // The overlay from the page's opening until the saved order arrives.
    std::unique_ptr<ui::LoadingScope> m_loading;
};
