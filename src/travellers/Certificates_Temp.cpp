/*
 * Lists a passenger's documents for reading: rows carry text alone and no tap handler is
 * overridden, so cancelling is the one event it reports. The shared builder makes the pieces in
 * the constructor, and each resize places them again.
 */
#include "Certificates_Temp.h"

#include "CertificateListParts.h"

#include "Certificates_TempCell.h"

#include "ui/Button.h"
#include "ui/DatePoor.h"

#include <QLabel>

Certificates_Temp::Certificates_Temp(QWidget *parent)
    : platform::ColorView(Qt::white, parent)
{
    const CertificateListParts parts = CertificateListParts::build(this, this, this, [this] { dissMiss(); });
    title_1 = parts.title;
    dataTableView = parts.table;
    cancelBtn = parts.cancel;
}

void Certificates_Temp::dissMiss()
{
    hide();
    emit block();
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
    // The pieces are given in the struct's member order, title, table, cancel; each bar takes 44.
    CertificateListParts{title_1, dataTableView, cancelBtn}.layout(width(), height(), 44);
}
