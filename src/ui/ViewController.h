#pragma once

#include "platform/ViewController.h"

// The base of the four tab roots: the menu button that opens the side menu,
// and the tab bar shown.
class ViewController : public platform::ViewController
{
    Q_OBJECT
public:
    explicit ViewController(QObject *parent = nullptr);

    void openLView();
    // A one-button alert with the title and message.
    void examination(const QString &title, const QString &message);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
