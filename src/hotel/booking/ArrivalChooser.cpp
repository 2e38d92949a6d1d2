#include "ArrivalChooser.h"

#include "platform/Cover.h"
#include "platform/ImageView.h"
#include "platform/TableView.h"
#include "ui/paymentView.h"

#include <QLabel>

namespace hotel::fillin {

ArrivalChooser::ArrivalChooser()
    : m_chosen(std::make_shared<std::function<void(const QString &)>>())
{
}

ArrivalChooser::~ArrivalChooser()
{
    if (m_cover)
        m_cover->remove();
}

void ArrivalChooser::open(const QSize &size, const QStringList &choices, const QString &current,
                          std::function<void(const QString &option)> chosen)
{
    if (!m_cover) {
        m_cover = platform::Cover::show(QColor(0, 0, 0, 128));
        if (!m_cover)
            return;
        m_sheet = new paymentView;
        m_sheet->img()->setImageNamed(QStringLiteral("icon_zuiwandaodian"));
        m_cover->addCentered(m_sheet, size);
        m_sheet->popSelectedBlock = [cover = m_cover, chosen = m_chosen](const QString &option, int) {
            if (cover)
                cover->hide();
            if (*chosen)
                (*chosen)(option);
        };
        m_sheet->block = [cover = m_cover](const QString &) {
            if (cover)
                cover->hide();
        };
    }
    *m_chosen = std::move(chosen);
    m_sheet->title_1()->setText(QStringLiteral("请选择最晚到店时间"));
    m_sheet->setDataSource(choices);
    m_sheet->setSeleStr(current);
    m_cover->setVisible(true); // Cover::show would make a second cover
    m_cover->raise();
    m_sheet->show();
    m_sheet->dataTableView()->reloadData();
}

} // namespace hotel::fillin
