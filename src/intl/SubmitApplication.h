#pragma once

#include "IntTicketHeaderView.h"
#include "RouteForm.h"
#include "Sys_InternationalApply.h"

#include "pickers/CalendarHomeViewController.h"
#include "platform/ImageView.h"
#include "ui/Button.h"
#include "ui/NoNavViewController.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>

class QLabel;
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

    intl::RouteForm form;
    QJsonObject currentUser;
    QList<QJsonObject> mainDataArray;
    QString itinerary; // "IA_CONTENT"

    IntTicketHeaderView *headerView() const { return m_header; }
    QList<QWidget *> cityRows() const;
    QWidget *dateRow() const;
    CalendarHomeViewController *calendar() const { return m_calendar; }
    ui::Button *submitButton() const { return m_submit; }
    bool isEmptyState() const { return m_empty; }

    // The application and its travellers as "Add_Order_Data" sends them.
    Sys_InternationalApply application() const;
    QJsonArray passengers() const;
    // What the header's taps do.
    void headerTapped(int tag);
    // The look-up's answer: see intl::mergeLookUp.
    void takeLookUp(const QJsonArray &returned);
    // The itinerary page's answer: an empty text changes nothing.
    void takeItinerary(const QString &text);
    void removeTraveller(int row);
    // The editors' and the applicant page's answers.
    void takeAddedTraveller(const QJsonObject &traveller);
    void takeEditedTraveller(int row, const QJsonObject &traveller);
    void takeApplicant(const QJsonObject &applicant);
    // Whether the applicant is still the dictionary of a traveller row.
    bool applicantIsTraveller() const { return m_applicantRow >= 0; }
    void submitApply();

signals:
    // "Add_Order_Data" accepted the application under this identifier.
    void applicationSubmitted(const QString &id);

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadUser();
    void reloadData();
    void showRoute();
    void layout();
    void openLookUp();
    void openItinerary();
    void openApplicant();
    void openAddTraveller();
    void openTraveller(int row);
    QWidget *row(const QString &name, const QString &title, const QString &detail, std::function<void()> tap);

    QPointer<IntTicketHeaderView> m_header;
    QPointer<StaffHeader> m_staff;
    QPointer<CalendarHomeViewController> m_calendar;
    QPointer<QScrollArea> m_scroll;
    QPointer<QWidget> m_sections;
    QPointer<QVBoxLayout> m_rows;
    QPointer<ui::Button> m_submit;
    QPointer<platform::ImageView> m_backImage;
    bool m_empty = false;
    bool m_submitting = false;
    // The traveller row that is the applicant's own dictionary; -1 once they part.
    int m_applicantRow = -1;
};
