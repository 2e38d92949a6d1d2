#include "ArrivalChooser.h"

#include "platform/Cover.h"
#include "platform/ImageView.h"
#include "platform/TableView.h"
#include "ui/paymentView.h"

#include <QLabel>

namespace hotel::fillin {

ArrivalChooser::ArrivalChooser(QObject *parent)
    : QObject(parent)
{
}

ArrivalChooser::~ArrivalChooser()
{
    if (m_cover)
        m_cover->remove();
}

void ArrivalChooser::open(const QSize &size, const QStringList &choices, const QString &current)
{
    if (!m_cover) {
        m_cover = platform::Cover::show(QColor(0, 0, 0, 128));
        if (!m_cover)
            return;
        m_sheet = new paymentView;
        m_sheet->img()->setImageNamed(QStringLiteral("icon_zuiwandaodian"));
        m_cover->addCentered(m_sheet, size);
        connect(m_sheet, &paymentView::popSelectedBlock, this, [this](const QString &option) {
            if (m_cover)
                m_cover->hide();
            emit chosen(option);
        });
        connect(m_sheet, &paymentView::block, this, [this] {
            if (m_cover)
                m_cover->hide();
        });
    }
    m_sheet->title_1()->setText(QStringLiteral("请选择最晚到店时间"));
    m_sheet->setDataSource(choices);
    m_sheet->setSeleStr(current);
    m_cover->setVisible(true); // Cover::show would make a second cover
    m_cover->raise();
    m_sheet->show();
    m_sheet->dataTableView()->reloadData();
}

} // namespace hotel::fillin
