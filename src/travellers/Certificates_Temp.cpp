#include "Certificates_Temp.h"

#include "Certificates_TempCell.h"

#include "ui/Button.h"
#include "ui/DatePoor.h"

#include <QLabel>

Certificates_Temp::Certificates_Temp(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    title_1 = new QLabel(this);
    title_1->setAlignment(Qt::AlignCenter);
    dataTableView = new platform::TableView(platform::TableView::Style::Plain, this);
    dataTableView->setTableFooterView(new QWidget);
    dataTableView->setDataSource(this);
    dataTableView->setDelegate(this);
    cancelBtn = new ui::Button(this);
    cancelBtn->setTitle(QStringLiteral("取消"));
    connect(cancelBtn, &QPushButton::clicked, this, [this] { dissMiss(); });
}

void Certificates_Temp::dissMiss()
{
    hide();
    if (block)
        block();
}

platform::TableViewCell *Certificates_Temp::cellForRowAtIndexPath(platform::TableView *,
                                                                  const platform::IndexPath &indexPath)
{
    auto *cell = new Certificates_TempCell;
    cell->leftLabelTitle->setText(DatePoor::stringNSMakeRange(dataSource.value(indexPath.row)));
    return cell;
}

void Certificates_Temp::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    title_1->setGeometry(0, 0, width(), 44);
    dataTableView->setGeometry(0, 44, width(), height() - 88);
    cancelBtn->setGeometry(0, height() - 44, width(), 44);
}
