#pragma once

#include "OrderFilterForm.h"

#include "platform/TableView.h"
#include "platform/TextField.h"
#include "ui/NoNavViewController.h"
#include "ui/PopTableView.h"
#include "ui/UWDatePickerViewDelegate.h"

#include <QJsonObject>
#include <QMap>
#include <QPointer>

#include <functional>
#include <memory>

class QPushButton;

namespace platform {
class KeyboardAvoidance;
}

// The order filter page: a form of seven groups of criteria in the
// configuration of one kind of order. "查询  " hands the filter to blockData
// and closes the page; the back button closes it without one.
class OrderFilterViewController : public NoNavViewController,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate,
                                  public UWDatePickerViewDelegate
{
    Q_OBJECT
public:
    using CityPickerMaker = std::function<platform::ViewController *(std::function<void(const QString &name)> chosen)>;
    // How a city row opens the city picker (the domestic city picker unless
    // set); the picker calls back with the chosen name and closes itself.
    static void setCityPickerMaker(CityPickerMaker maker);
    static CityPickerMaker cityPickerMaker();

    // The filter in force, shown when str is "筛选过".
    void setDict(const QJsonObject &dict) { m_dict = dict; }
    void setStr(const QString &str) { m_str = str; }
    QString str() const { return m_str; }
    std::function<void(const QJsonObject &filter)> blockData;

    const OrderFilterForm &form() const { return m_form; }
    platform::TableView *screeningTabelView() const { return m_screeningTabelView; }
    // The text field of a text row while its row is built; null otherwise.
    platform::TextField *field(const QString &key) const { return m_fields.value(key); }
    QPushButton *cleanButton() const { return m_cleanButton; }
    // The choice list opened last, while it shows.
    PopTableView *choiceList() const { return m_choiceList; }
    // The filter built on the last confirm; dropped each time the page shows.
    const QJsonObject &TicketNameDict() const { return m_TicketNameDict; }

    // Confirm and clear.
    void rightBtn();
    void cleanBtn();
    // A tap on the row of that key: a date pop-up, the city picker or a choice list.
    void tapRow(const QString &key);

    void getSelectDate(const QString &date, qint32 type) override;

    int numberOfSections(platform::TableView *) override;
    int numberOfRowsInSection(platform::TableView *, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override { return 44; }
    qreal heightForHeaderInSection(platform::TableView *, int section) override { return section == 0 ? 40 : 33; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 1; }
    QWidget *viewForHeaderInSection(platform::TableView *, int section) override;
    void didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;

protected:
    explicit OrderFilterViewController(OrderFilterForm::Config config, QObject *parent = nullptr);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    const OrderFilterForm::Row &rowAt(const platform::IndexPath &indexPath) const;
    void openDatePicker(const QString &key);
    void openCityPicker(const QString &key);
    void openChoices(const QString &key);
    void endEditing();

    OrderFilterForm m_form;
    QJsonObject m_dict;
    QString m_str;
    QJsonObject m_TicketNameDict;
    QString m_seleKey; // the date row the open pop-up is for
    platform::TableView *m_screeningTabelView = nullptr;
    QPointer<QPushButton> m_cleanButton;
    QPointer<PopTableView> m_choiceList;
    QMap<QString, QPointer<platform::TextField>> m_fields;
    platform::KeyboardAvoidance *m_keyboard = nullptr;
};
