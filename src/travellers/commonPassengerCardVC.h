/*
 * Declares the page that is data source and delegate of its own table and also receives the date
 * picker's result. The table is drawn from dataArr, one section for each document, while m_list
 * handles loading and saving. The passenger must be set before the view loads, because that is
 * when the first request goes out.
 */
#pragma once

#include "Sys_User_NOModel.h"
#include "passengerModel.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"
#include "ui/UWDatePickerViewDelegate.h"
#include "ui/WholeList.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

namespace platform {
class BarButtonItem;
}
namespace ui {
class Button;
}

// "证件信息": every identity document of one traveller, edited in place and
// saved back as the whole list.
class commonPassengerCardVC : public NoNavViewController,
                              public platform::TableViewDataSource,
                              public platform::TableViewDelegate,
                              public UWDatePickerViewDelegate
{
    Q_OBJECT
public:
    explicit commonPassengerCardVC(QObject *parent = nullptr);

    // The leading :: is needed because this member hides the class of the same name inside the
    // page. Null is allowed and gives an empty user id.
    std::shared_ptr<::passengerModel> passengerModel;

    // The working copy: element i is section i. Changes here reach the service only through
    // saveCard.
    QList<Sys_User_NOModel> dataArr;
    QPointer<platform::TableView> commonPassengerTab;
    QPointer<platform::BarButtonItem> SeleKBtn;
    QPointer<ui::Button> addBtn;
    // The section whose expiry is being picked, set by timePick and read by getSelectDate.
    int indexSeation = 0;
    // Runs parallel to iconTypeName: entry i of both belongs to row i + 1, so they must change
    // together.
    const QStringList iconImage{QStringLiteral("ico_certificate_type"), QStringLiteral("ico_certificate_name"),
                                QStringLiteral("ico_certificate"), QStringLiteral("effective_date")};
    const QStringList iconTypeName{QStringLiteral("证件类型"), QStringLiteral("证件名"), QStringLiteral("证件号"),
                                   QStringLiteral("有效期")};

    // Only a list the service gave may replace the stored one.
    bool isListLoaded() const { return m_list.isLoaded(); }

    void readCardDataList();
    void rightItem();
    void saveCard();
    void addNewArr();
    void click(int section);
    void timePick(int section);
    void chooseType(int section);
    void getSelectDate(const QString &date, qint32 type) override;

    int numberOfSections(platform::TableView *) override { return int(dataArr.size()); }
    // The delete row plus the four entries of iconTypeName; a new row also needs a case in
    // cellForRowAtIndexPath.
    int numberOfRowsInSection(platform::TableView *, int) override { return 5; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    // Equals the height of the text fields placed in rows 2 and 3.
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override { return 45; }
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 0.1; }
    qreal heightForFooterInSection(platform::TableView *, int) override;
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;

signals:
    // Saved: the first document's "type/number", or an empty text without one.
    void card_Block(const QString &summary);

protected:
    void viewDidLoad() override;

private:
    QString userId() const;

    // Keeps its own modelArray from the last load, separate from the edits in dataArr.
    ui::WholeList<Sys_User_NOModel> m_list;
};
