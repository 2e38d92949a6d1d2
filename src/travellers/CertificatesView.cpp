/*
 * Shows a list of documents to pick from and reports a tap or a cancel by signal. The owner fills
 * in the entries, the current entry and a number of its own; the table then reads them through
 * this view, which is its data source and delegate. These are plain fields, so assigning them does
 * not by itself redraw the rows.
 */
#include "CertificatesView.h"

#include "CertificateListParts.h"

#include "platform/ImageView.h"
#include "ui/Button.h"
#include "ui/DatePoor.h"
#include "ui/OrgTableViewCell.h"

#include <QLabel>

CertificatesView::CertificatesView(QWidget *parent)
    : platform::ColorView(Qt::white, parent)
{
    const CertificateListParts parts = CertificateListParts::build(this, this, this, [this] { dissMiss(); });
    title_1 = parts.title;
    dataTableView = parts.table;
    cancel = parts.cancel;
}

void CertificatesView::dissMiss()
{
    hide();
    emit block(QStringLiteral("1"));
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
    // Compares the raw entry, not the text shown in the label, so seleStr must be given in the
    // same unaltered form.
    mark->setImageNamed(entry == seleStr ? QStringLiteral("icon_radio_checked")
                                         : QStringLiteral("icon_radio_unchecked"));
    // Measured from the table's right edge: a table 375 wide puts the 18-pixel mark at x 327, y
    // 13.
    mark->setGeometry(table->width() - 30 - 18, (44 - 18) / 2, 18, 18);
    return cell;
}

void CertificatesView::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    emit popSelectedBlock(dataSource.value(indexPath.row), intger);
}

void CertificatesView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    CertificateListParts{title_1, dataTableView, cancel}.layout(width(), height(), 40);
}
