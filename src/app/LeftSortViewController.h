#pragma once

#include "platform/ViewController.h"

#include <QGeoPositionInfo>
#include <QList>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class ImageView;
class Location;
struct Notification;
struct Placemark;
}

// The side menu: the user's name and department, the city the device is in
// and a notice of what is to come.
class LeftSortViewController : public platform::ViewController
{
    Q_OBJECT
public:
    explicit LeftSortViewController(QObject *parent = nullptr);

    QPushButton *HeadView() const { return m_headView; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *departmentLabel() const { return m_departmentLabel; }
    QLabel *cityLabel() const { return m_cityLabel; }

    void userDate(const platform::Notification &note);
    void locate();
    void locationManager(const QList<QGeoPositionInfo> &locations);
    void locationManager(const QString &error);
    void HeadAct();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void showCity(const QList<platform::Placemark> &places);
    void layout(int width, int height);

    platform::ImageView *m_background = nullptr;
    QPushButton *m_headView = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_departmentLabel = nullptr;
    QWidget *m_line = nullptr;
    QLabel *m_cityLabel = nullptr;
    QLabel *m_notice = nullptr;
    platform::Location *m_location = nullptr;
    // Zero until a city is shown.
    int m_cityTextWidth = 0;
};
