/*
 * Declares a page that is its own table's data source and delegate. It is given a passenger,
 * requests that passenger's records when it loads, and answers the table from the members the
 * replies fill. SectionRef links the two sides: it names the kind of a section and the record
 * within that kind. The read accessors expose the stored state without copying it.
 */
#pragma once

#include "changeModel.h"
#include "oldModel.h"
#include "passengersModel.h"
#include "refundModel.h"
#include "refundedModel.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QJsonArray>
#include <QList>
#include <QString>

#include <optional>

namespace net {
class Reply;
}

// "乘机人信息": one passenger of a flight order, the flight as booked, each of
// their rebooking applications and their refunds. Both record lists are asked
// for once when the page loads; each reply fills its own sections.
class UpPassengersViewController : public NoNavViewController,
                                   public platform::TableViewDataSource,
                                   public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit UpPassengersViewController(QObject *parent = nullptr);

    // Call this before the page loads. It only stores the value: it neither repeats the requests
    // nor reloads the table.
    void setPe_passenger(const passengersModel &value) { m_pe_passenger = value; }
    const passengersModel &pe_passenger() const { return m_pe_passenger; }

    platform::TableView *passengerTabel() const { return m_table; }
    const QList<changeModel> &changeMutableArr() const { return m_changeMutableArr; }
    const QList<refundedModel> &refoundMutableArr() const { return m_refoundMutableArr; }
    const std::optional<oldModel> &singleModel() const { return m_singleModel; }
    const std::optional<refundModel> &refund_model() const { return m_refund_model; }
    const std::optional<QJsonArray> &sail_refundArr() const { return m_sail_refundArr; }
    const QString &sail_refunStr() const { return m_sail_refunStr; }

    // Adds to the lists already held, so calling it again on a loaded page repeats the records.
    void readChangeData();
    void readExitData();
    void telBtn();

    // Sections: the passenger, the flight as booked, one per rebooking, one
    // per refund.
    enum class Section { Passenger, Before, Change, Refund };
    struct SectionRef
    {
        Section kind;
        // Position in the rebooking or refund list, from 0; it stays 0 for the two fixed sections.
        int index = 0;
    };
    SectionRef sectionAt(int section) const;
    static QString headerWord(Section kind);

    // Caption and value of each line of the first two sections.
    struct Line
    {
        // Image name; empty for the lines of the booked flight, which have no icon.
        QString icon;
        QString caption;
        QString value;
    };
    static QList<Line> passengerLines(const passengersModel &passenger);
    static QList<Line> beforeLines(const std::optional<oldModel> &before);

    int numberOfSections(platform::TableView *) override;
    int numberOfRowsInSection(platform::TableView *, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int section) override;
    qreal heightForFooterInSection(platform::TableView *, int) override { return 1; }
    QWidget *viewForHeaderInSection(platform::TableView *, int section) override;

protected:
    void viewDidLoad() override;

private:
    void takeSigns(const net::Reply &reply);
    void takeRefunds(const net::Reply &reply);
    platform::TableViewCell *passengerCell(int row);
    platform::TableViewCell *refundCell(int index);

    passengersModel m_pe_passenger;
    // Null until viewDidLoad() creates it, and replies are allowed to come before that.
    platform::TableView *m_table = nullptr;
    QList<changeModel> m_changeMutableArr;
    QList<refundedModel> m_refoundMutableArr;
    std::optional<oldModel> m_singleModel;
    std::optional<refundModel> m_refund_model;
    // Its size gives the number of refund sections; no value counts as none.
    std::optional<QJsonArray> m_sail_refundArr;
    // "1" and "0" each select a kind of refund row; anything else gives empty rows.
    QString m_sail_refunStr;
};
