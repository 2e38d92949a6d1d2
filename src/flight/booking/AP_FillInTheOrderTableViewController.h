#pragma once

#include "ui/NoNavViewController.h"

// The flight fill-in page. It reads the booking's registered legs from the
// service itself; the cabin lists hand it only the trip type.
class AP_FillInTheOrderTableViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit AP_FillInTheOrderTableViewController(QObject *parent = nullptr);

    // "1" one-way, "2" return trip; kept, read nowhere else.
    QString type() const { return m_type; }
    void setType(const QString &type) { m_type = type; }

protected:
    void viewDidLoad() override;

private:
    QString m_type;
};
