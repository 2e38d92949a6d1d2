#pragma once

#include "ApplicationForm.h"
#include "IntTicketHeaderView.h"

#include "pickers/CalendarHomeViewController.h"
#include "platform/ImageView.h"
#include "ui/Button.h"
#include "ui/NoNavViewController.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>

class QScrollArea;
class QVBoxLayout;
class StaffHeader;

// 国际机票申请: the route header, the applicant, the travellers with their
// passports and a free-text itinerary, submitted in one request.
class SubmitApplication : public NoNavViewController
{
    Q_OBJECT
public:
    explicit SubmitApplication(QObject *parent = nullptr);

    IntTicketHeaderView *headerView() const { return m_header; }
    QList<QWidget *> cityRows() const;
    QWidget *dateRow() const;

    // What the page holds now.
    const intl::RouteForm &route() const { return m_form.route; }
    const QJsonObject &currentUser() const { return m_form.applicant(); }
    const QList<QJsonObject> &mainDataArray() const { return m_form.travellers(); }
    const QString &itinerary() const { return m_form.itinerary(); }

signals:
    // "Add_Order_Data" accepted the application under this identifier.
    void applicationSubmitted(const QString &id);

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildViews();
    void loadUser();
    void reloadData();
    void layout();
    // The route header's controls: what each changes or opens.
    void hearHeader();
    void chooseTrip(bool returnTrip);
    void swapCities();
    void openCity(bool departure);
    void openDate(bool departure);
    void openCabins();
    void openLookUp();
    void openItinerary();
    void openApplicant();
    void openAddTraveller();
    void openTraveller(int row);
    void submitApply();
    // The form changed: the rows are drawn again from it.
    template <class Change>
    auto answer(Change change);

    intl::ApplicationForm m_form;
    QPointer<IntTicketHeaderView> m_header;
    QPointer<StaffHeader> m_staff;
    QPointer<CalendarHomeViewController> m_calendar;
    QPointer<QScrollArea> m_scroll;
    QPointer<QWidget> m_sections;
    QPointer<QVBoxLayout> m_rows;
    QPointer<ui::Button> m_submit;
    QPointer<platform::ImageView> m_backImage;
    bool m_submitting = false;
};
