#pragma once

#include "platform/ColorView.h"

class QLabel;
namespace platform {
class TabGroup;
}
namespace ui {
class Button;
}

// The flight search form: every control with its first text, colour, font,
// image and tag. It holds no logic; the search page drives it.
class ChiTicketHeaderView : public platform::ColorView
{
    Q_OBJECT

public:
    explicit ChiTicketHeaderView(QWidget *parent = nullptr);

    QWidget *img = nullptr;
    QWidget *imageView1 = nullptr;
    QWidget *ChiTicketbackView = nullptr;
    ui::Button *oneWay = nullptr;
    ui::Button *twoWay = nullptr;
    ui::Button *frontAddress = nullptr;
    ui::Button *backAddress = nullptr;
    ui::Button *imageView = nullptr;
    ui::Button *startDataButton = nullptr;
    QLabel *startWeek = nullptr;
    ui::Button *endDataButton = nullptr;
    QLabel *endWeek = nullptr;
    ui::Button *airlinesButton = nullptr;
    ui::Button *seatButton = nullptr;
    ui::Button *searchButton = nullptr;
    QLabel *publicAndPrivate = nullptr;
    ui::Button *yg = nullptr;
    ui::Button *ys = nullptr;
    QWidget *view1 = nullptr;
    QWidget *view2 = nullptr;
    QWidget *view3 = nullptr;
    QWidget *view4 = nullptr;
    QWidget *view5 = nullptr;
    QWidget *view6 = nullptr;
    QWidget *view7 = nullptr;
    QLabel *differenceLabel = nullptr;

    // The twelve tagged controls, 6001 … 6012.
    QList<ui::Button *> controls() const;

    // The return-date controls in the card (return trip) or beyond its right edge.
    void showReturnControls(bool shown, bool animated);
    bool returnControlsShown() const { return m_returnShown; }

    void setAutolayout();

    // What the page draws from its form.
    void showCities(const QString &from, const QString &to);
    void showDeparture(const QString &day, const QString &week); // day "yyyy年MM月dd日"
    void showBack(const QString &day, const QString &week);
    void paintTripTabs(bool returnTrip);
    void showBusiness(bool business);
    // The title over the recent routes.
    static QWidget *recentRoutesTitle(int width, int height);

private:
    platform::TabGroup *m_tripTabs = nullptr;
    bool m_returnShown = false;
};
