#pragma once

#include "RouteForm.h"
#include "SwapCitiesButton.h"

#include "platform/ColorView.h"
#include "ui/Button.h"

#include <QPointer>

class QLabel;
namespace platform {
class TabGroup;
}

// The route and cabin header of the application form: trip tabs, the two
// cities with their swap, the two dates with the days between, the cabin.
// Each control tells the page of a tap by a signal of its own; the header
// keeps no route of its own.
class IntTicketHeaderView : public platform::ColorView
{
    Q_OBJECT
public:
    explicit IntTicketHeaderView(QWidget *parent = nullptr);

    // Draws the route: cities, dates with their words and days between, cabin, trip type.
    void show(const intl::RouteForm &route, const QDate &today);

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

signals:
    void oneWayTapped();
    void twoWayTapped();
    void fromTapped();
    void swapTapped();
    void toTapped();
    void departureTapped();
    void backTapped();
    void cabinTapped();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ui::Button *button(const QString &title);
    void handToPage();
    void layout();

    // The trip tabs.
    platform::TabGroup *m_tripTabs = nullptr;
    bool m_returnShown = false;
};
