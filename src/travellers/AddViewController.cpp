/*
 * Titles the page and gives it a plain table as large as its view, which is hidden at once.
 */
#include "AddViewController.h"

AddViewController::AddViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void AddViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("添加乘机人"));
    mainTableView = new platform::TableView(platform::TableView::Style::Plain, view());
    mainTableView->resize(view()->size());
    mainTableView->hide();
}
