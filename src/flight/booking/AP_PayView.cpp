#include "AP_PayView.h"

#include "ui/AP_ChooseBackTableViewCell.h"

#include <QLabel>

namespace {

const QString RowIdentifier = QStringLiteral("AP_PayView");

} // namespace

AP_PayView::AP_PayView(QWidget *parent)
    : QWidget(parent)
    , m_tableView(new platform::TableView(platform::TableView::Style::Plain, this))
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background: white;"));
    m_tableView->setTableFooterView(new QWidget);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
}

AP_PayView::~AP_PayView()
{
    if (m_tableView) {
        m_tableView->setDelegate(nullptr);
        m_tableView->setDataSource(nullptr);
    }
}

void AP_PayView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_tableView->setGeometry(rect());
}

int AP_PayView::numberOfRowsInSection(platform::TableView *, int)
{
    return int(arrayData.size());
}

platform::TableViewCell *AP_PayView::cellForRowAtIndexPath(platform::TableView *tableView,
                                                           const platform::IndexPath &indexPath)
{
    auto *cell =
        qobject_cast<AP_ChooseBackTableViewCell *>(tableView->dequeueReusableCellWithIdentifier(RowIdentifier));
    if (!cell)
        cell = new AP_ChooseBackTableViewCell(platform::TableViewCell::Style::Default, RowIdentifier);
    const QString text = arrayData.value(indexPath.row);
    cell->setText(text);
    cell->leftTitle()->setText(text);
    cell->setChecked(text == seleStr);
    return cell;
}

void AP_PayView::didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (blockPay)
        blockPay(arrayData.value(indexPath.row));
}
