/*
 * Fills the inherited list with the two payment texts; a tap clears the row's selection and then
 * emits that row's text.
 */
#include "AP_PayView.h"

AP_PayView::AP_PayView(QWidget *parent)
    : ChoiceListView(QStringLiteral("AP_PayView"), parent)
{
    arrayData = {QStringLiteral("月结"), QStringLiteral("网上支付")};
}

void AP_PayView::didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    emit blockPay(arrayData.value(indexPath.row));
}
