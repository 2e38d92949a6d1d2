#pragma once

#include <QWidget>

class HotelFillInSetup;
class QLabel;
namespace ui {
class Button;
}

// The booking's summary atop the hotel fill-in and confirm pages: hotel,
// stay with weekdays, nights, room and bed, and the hotel's detail page.
class FillHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit FillHeaderView(QWidget *parent = nullptr);
    // A header on the pages' blue band across the top of page, 10 narrower than it.
    static FillHeaderView *inBand(QWidget *page, int bandHeight, int headerHeight);

    QLabel *hotelName = nullptr;
    QLabel *checkTimer = nullptr;
    QLabel *leaveTimer = nullptr;
    QLabel *roomType = nullptr;
    QLabel *breakfast = nullptr;
    QLabel *numberDay = nullptr;
    QLabel *startData = nullptr;
    QLabel *endData = nullptr;
    ui::Button *details = nullptr;

    // Places the labels for their texts: bed type on the room's line, just after it.
    void layoutHeader();
    // A fill-in page's stay as loaded; the hotel's name falls back to the one the detail page gave.
    void fill(const HotelFillInSetup &setup, const QString &fallbackName, const QString &room, const QString &bed);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
