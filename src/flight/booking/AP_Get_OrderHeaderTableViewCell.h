#pragma once

#include "flight/search/AP_Obj_H_SeatListModel.h"

#include "platform/TableViewCell.h"

#include <QDate>
#include <QString>
#include <QUrl>

class QLabel;
class QPushButton;
namespace platform {
class ColorView;
class ImageView;
}
namespace ui {
class Button;
}

// One flight leg at the top of the fill-in and confirm pages: the coloured
// band with the leg mark, date and airline, the route with its times, the
// fare, taxes and service fee, the cabin, and the button that shows the
// leg's refund, change and endorsement rules. Everything shown comes from
// the record last set; nothing else is kept.
class AP_Get_OrderHeaderTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit AP_Get_OrderHeaderTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    // The pages give the row 180 points of a 667-point screen.
    static qreal rowHeight(int H) { return 180.0 * H / 667; }

    const AP_Obj_H_SeatListModel &model() const { return m_model; }
    // Fills every label at once; the airline logo follows when it arrives.
    void setModel(const AP_Obj_H_SeatListModel &model);
    // The leg's rule key, sent as "H9"; the pages pass the record's h9.
    QString dataSource() const { return m_dataSource; }
    void setDataSource(const QString &h9) { m_dataSource = h9; }
    // Row 0 is the outbound leg "去", row 1 the return leg "返" on an orange band.
    void setLegRow(int row);

    // The rules of the leg in the rule-text window; a failure shows nothing.
    void changeBtnClick();

    // The logo address of the record shown.
    QUrl logoUrl() const { return m_logo; }

    static QDate getDateString(const QString &text);
    static QString weekdayStringFromDate(const QDate &date);
    // "服务费 ¥ 30" or "服务费 ¥ 0": the fee text unchanged when its integer value is not 0.
    static QString serviceFeeAmount(const QString &fee);
    static QString cabinText(const QString &h7, const QString &h1);
    static QString flyingTimeText(const QString &minutes);

    platform::ColorView *headerView = nullptr;
    QLabel *detailPLabel = nullptr;
    QLabel *detailYearDate = nullptr;
    ui::Button *planNameLabel = nullptr;
    QLabel *goCityLabel = nullptr;
    QLabel *arriveCityLabel = nullptr;
    QLabel *goCityDate = nullptr;
    QLabel *arriveCityDate = nullptr;
    QLabel *goAirport = nullptr;
    QLabel *toAirport = nullptr;
    QLabel *timer = nullptr;
    QLabel *farePlan = nullptr;
    QLabel *taxPlan = nullptr;
    QLabel *servicePlan = nullptr;
    QLabel *tankAirport = nullptr;
    QLabel *articlePlan = nullptr;
    QPushButton *change = nullptr;

protected:
    void layoutSubviews() override;

private:
    void layout(int W, int H);
    void showLogo(const QPixmap &logo);

    AP_Obj_H_SeatListModel m_model;
    QString m_dataSource;
    QUrl m_logo;
    QLabel *m_fareCaption = nullptr;
    QLabel *m_taxCaption = nullptr;
    platform::ImageView *m_arrow = nullptr;
    platform::ColorView *m_ground = nullptr; // the row's white, under everything on it
    QWidget *m_bottomBand = nullptr;
    QWidget *m_bottomLine = nullptr;
};
