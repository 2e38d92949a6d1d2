#pragma once

#include "booking/FormRow.h"
#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

namespace platform {
class Cover;
class TextField;
}
namespace ui {
class WheelColumn;
}

// "请填写担保信息": the credit card that guarantees a hotel booking. The
// opener may hand in the rows of an earlier save; the form appends seven
// fresh rows and shows the first seven, so earlier entries come back.
// "确定" checks the rows and hands the whole list to DBuser. Nothing is sent,
// stored or logged here: the card lives in the rows alone.
class DBController : public NoNavViewController,
                     public platform::TableViewDataSource,
                     public platform::TableViewDelegate
{
    Q_OBJECT
public:
    static constexpr int PickerHeight = 316;
    static constexpr int PickerRise = 315;
    static constexpr int SlideMs = 300;

    explicit DBController(QObject *parent = nullptr);

    QString DBprice;
    QList<booking::FormRow> mainDataArray;

    QPointer<platform::TableView> mainTableView;
    // The expiry picker's year part ("yyyy年"), month part ("MM月") and their join.
    QString yearStr;
    QString monthStr;
    QString timeSelectedString;

    void save();
    void chooseDocumentType();
    void showExpiryPicker();
    void confirmExpiry();
    void closeExpiryPicker();

    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

signals:
    // A valid save: the form's rows as filled in.
    void DBuser(const QList<booking::FormRow> &rows);

protected:
    void viewDidLoad() override;

private:
    QString valueOf(int row) const;
    void setValue(int row, const QString &value);
    void clearRowsTitled(const QString &title);
    platform::TableViewCell *choiceCell(platform::TableView *tableView, int row);
    platform::TableViewCell *textCell(platform::TableView *tableView, int row);
    void startExpiry();

    QPointer<platform::Cover> m_pickerCover;
    QPointer<ui::WheelColumn> m_years;
    QPointer<ui::WheelColumn> m_months;
};
