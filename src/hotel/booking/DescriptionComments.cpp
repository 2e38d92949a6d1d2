/*
 * Shows two headed texts under each other on a white panel, with the page title taken from the
 * same list. contentArray has to be filled before the view loads, because it is read only then; a
 * missing entry reads as empty. Each block is placed from the bottom of the one above.
 */
#include "DescriptionComments.h"

#include "BookingWidgets.h"

#include "platform/ColorView.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

QLabel *heading(QWidget *panel, const QString &text, int y)
{
    QLabel *label = hotel::detailLabel(panel, text, QStringLiteral("#333333"), 14);
    label->setText(text);
    label->setGeometry(15, y, 100, 20);
    return label;
}

// Measures the wrapped text in a tall box to get its full height, then caps it: 85 needed becomes
// 60. An empty text shows "无".
QLabel *body(QWidget *panel, const QString &name, const QString &text, int y, int width)
{
    QLabel *label = hotel::detailLabel(panel, name, QStringLiteral("#6d6d6d"), 14);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text.isEmpty() ? QStringLiteral("无") : text);
    const int needed =
        QFontMetrics(label->font()).boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, label->text()).height();
    label->setGeometry(15, y, width, qMin(needed, DescriptionComments::MaxTextHeight));
    return label;
}

} // namespace

DescriptionComments::DescriptionComments(QObject *parent)
    : NoNavViewController(parent)
{
}

void DescriptionComments::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(contentArray.value(0));
    const int w = view()->width();
    auto *panel = new platform::ColorView(Qt::white, view());
    panel->setObjectName(QStringLiteral("panel"));
    panel->setGeometry(0, 0, w, 200);
    QLabel *first = heading(panel, QStringLiteral("房型详情"), 15);
    // bottom() is the last row inside the rectangle, hence the + 1. The heading covers 15 to 34,
    // so the text starts at 40.
    description =
        body(panel, QStringLiteral("description"), contentArray.value(1), first->geometry().bottom() + 1 + 5, w - 30);
    QLabel *second = heading(panel, QStringLiteral("备注信息"), description->geometry().bottom() + 1 + 5);
    comments =
        body(panel, QStringLiteral("comments"), contentArray.value(2), second->geometry().bottom() + 1 + 5, w - 30);
    panel->show();
}
