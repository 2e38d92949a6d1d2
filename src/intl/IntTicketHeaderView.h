#pragma once

#include "RouteForm.h"
#include "SwapCitiesButton.h"

#include "ui/Button.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
namespace platform {
class TabGroup;
}

// The route and cabin header of the application form: trip tabs, the two
// cities with their swap, the two dates with the days between, the cabin.
// It reports every tap by the control's tag and keeps no route of its own.
class IntTicketHeaderView : public QWidget
{
    Q_OBJECT
public:
    enum Tag {
        OneWay = 6001,
        TwoWay = 6002,
        From = 6003,
        Swap = 6004,
        To = 6005,
        Departure = 6006,
        Back = 6007,
        Cabin = 6009,
    };

    explicit IntTicketHeaderView(QWidget *parent = nullptr);

    // Draws the route: cities, dates with their words and days between, cabin, trip type.
    void show(const intl::RouteForm &route, const QDate &today);

    std::function<void(int tag)> block;

    QPointer<ui::Button> oneWay;
    QPointer<ui::Button> twoWay;
    QPointer<ui::Button> frontAddress;
    QPointer<SwapCitiesButton> imageView;
    QPointer<ui::Button> backAddress;
    QPointer<ui::Button> startDataButton;
    QPointer<ui::Button> endDataButton;
    QPointer<ui::Button> seatButton;
    QPointer<QLabel> differenceLabel;

    // The return part in view or beyond the right edge.
    void showReturn(bool on);
    bool returnShown() const { return m_returnShown; }
    // A city's or the cabin's title; the button stays read by what it is for, then by what it shows.
    static void setValue(ui::Button *button, const QString &value);
    // A date button's title: "MM月dd日" and its word in bold orange.
    static void setDate(ui::Button *button, const QString &monthDay, const QString &word);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ui::Button *button(int tag, const QString &title);
    // A tap on the button reports its tag.
    void report(ui::Button *button, int tag);
    void layout();

    // The trip tabs.
    platform::TabGroup *m_tripTabs = nullptr;
    bool m_returnShown = false;
};
