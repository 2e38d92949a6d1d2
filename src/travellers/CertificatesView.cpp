#include "CertificatesView.h"

#include "platform/ImageView.h"
#include "ui/Button.h"
#include "ui/DatePoor.h"
#include "ui/OrgTableViewCell.h"

#include <QLabel>

CertificatesView::CertificatesView(QWidget *parent)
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
    cancel = new ui::Button(this);
    cancel->setTitle(QStringLiteral("取消"));
    connect(cancel, &QPushButton::clicked, this, [this] { dissMiss(); });
}

void CertificatesView::dissMiss()
{
    hide();
    if (block)
        block(QStringLiteral("1"));
}

platform::TableViewCell *CertificatesView::cellForRowAtIndexPath(platform::TableView *table,
                                                                 const platform::IndexPath &indexPath)
{
    const QString entry = dataSource.value(indexPath.row);
    auto *cell = new OrgTableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("CertificatesView"));
    cell->leftLabelTitle()->setText(DatePoor::stringNSMakeRange(entry));
    cell->seleImageView()->hide();
    auto *mark = new platform::ImageView(cell);
    mark->setObjectName(QStringLiteral("radio"));
    mark->setImageNamed(entry == seleStr ? QStringLiteral("icon_radio_checked")
                                         : QStringLiteral("icon_radio_unchecked"));
    mark->setGeometry(table->width() - 30 - 18, (44 - 18) / 2, 18, 18);
    return cell;
}

void CertificatesView::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    if (popSelectedBlock)
        popSelectedBlock(dataSource.value(indexPath.row), intger);
}

void CertificatesView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    title_1->setGeometry(0, 0, width(), 40);
    dataTableView->setGeometry(0, 40, width(), height() - 80);
    cancel->setGeometry(0, height() - 40, width(), 40);
}
