#pragma once

#include "ui/NoNavViewController.h"

#include <QString>

#include <functional>

namespace platform {
class TextView;
}

// A long text under a title, read-only.
class MessageController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit MessageController(QObject *parent = nullptr);

    QString titleName;
    QString messageStr;
    // Called each time the page is about to disappear.
    std::function<void()> block;

    platform::TextView *message() const { return m_message; }

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    platform::TextView *m_message = nullptr;
};
