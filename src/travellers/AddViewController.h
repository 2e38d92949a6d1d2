#pragma once

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QPointer>

// "添加乘机人": a page that only keeps a table it does not show.
class AddViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit AddViewController(QObject *parent = nullptr);

    QPointer<platform::TableView> mainTableView;

protected:
    void viewDidLoad() override;
};
