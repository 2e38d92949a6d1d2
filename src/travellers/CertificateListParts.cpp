/*
 * Creates the title, table and cancel button of a document pop-up as children of the owner widget,
 * and later places them. The struct holds bare pointers and owns nothing, so a pop-up can copy the
 * pointers out and rebuild the struct whenever it needs a layout.
 */
#include "CertificateListParts.h"

#include "platform/TableView.h"
#include "ui/Button.h"
#include "ui/UIColorHex.h"

#include <QLabel>

CertificateListParts CertificateListParts::build(QWidget *owner, platform::TableViewDataSource *dataSource,
                                                 platform::TableViewDelegate *delegate, std::function<void()> dismiss)
{
    CertificateListParts parts;
    parts.title = new QLabel(owner);
    parts.title->setAlignment(Qt::AlignCenter);
    parts.table = new platform::TableView(platform::TableView::Style::Plain, owner);
    parts.table->setTableFooterView(new QWidget);
    parts.table->setDataSource(dataSource);
    parts.table->setDelegate(delegate);
    parts.cancel = new ui::Button(owner);
    parts.cancel->setTitle(QStringLiteral("取消"));
    // The only way out when there are no documents: drawn in the sheets' blue, not white on white.
    parts.cancel->setTitleColor(ui::colorWithHexString(QStringLiteral("#079ceb")));
    // The owner is the connection's context, so the callback goes away with it.
    QObject::connect(parts.cancel, &QPushButton::clicked, owner, std::move(dismiss));
    return parts;
}

void CertificateListParts::layout(int W, int H, int barHeight) const
{
    title->setGeometry(0, 0, W, barHeight);
    // With H 400 and bars of 40 the table gets y 40 and height 320, ending where the button
    // starts.
    table->setGeometry(0, barHeight, W, H - 2 * barHeight);
    cancel->setGeometry(0, H - barHeight, W, barHeight);
}
