#include "AP_OrderDetailViewController.h"

#include "FlightOrderReaders.h"
#include "FlightOrderRequests.h"
#include "OrderDetailRows.h"
#include "detailPathTableViewCell.h"

#include "net/DataBase.h"
#include "orders/OrderCellKit.h"
#include "pickers/approInformationTableViewCell.h"
#include "platform/Alert.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/UIViewGeometry.h"
#include "ui/ValueCell.h"
#include "ui/writeViewController.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int PanelHeight = 132;
const QString RemarkPlaceholder = QStringLiteral("请填写备注");

} // namespace

AP_OrderDetailViewController::AP_OrderDetailViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void AP_OrderDetailViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("审批详情"));
    m_code_typeStr = DataBase().senderWithOpenUserNumber().value_or(QString());
    readDetailData();
    const int W = platform::Screen::width();
    const int H = platform::Screen::height() - 64;
    m_table = new platform::TableView(platform::TableView::Style::Grouped, view());
    m_table->setBackgroundColor(QColor(QStringLiteral("#ebebeb")));
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    m_table->setSeparatorColor(QColor(QStringLiteral("#c7c7c7")));
    m_table->setShowsVerticalScrollIndicator(false);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    if (m_seleSegment == 0) {
        m_table->setGeometry(0, 0, W, H - PanelHeight);
        buildPanel(W, H - PanelHeight);
    } else {
        m_table->setGeometry(0, qRound(2.5), W, H);
    }
}

void AP_OrderDetailViewController::buildPanel(int W, int top)
{
    using namespace orders;
    m_panel = new QWidget(view());
    m_panel->setGeometry(0, top, W, PanelHeight);
    m_panel->setAutoFillBackground(true);
    m_panel->setStyleSheet(QStringLiteral("background-color: #ebebeb;"));
    separator(m_panel, QRect(0, 0, W, 1));
    const QFont arial = ui::rowFont(QStringLiteral("Arial"));

    QLabel *opinion = label(m_panel, QRect(15, 0, 100, 44), QStringLiteral("审批意见"), QStringLiteral("#FD8231"), 14);
    opinion->setFont(arial);
    auto choice = [&](const QString &title, const QRect &frame, bool selected) {
        auto *button = new QPushButton(title, m_panel);
        button->setGeometry(frame);
        button->setCheckable(true);
        button->setChecked(selected);
        button->setStyleSheet(QStringLiteral("QPushButton { color: #333333; border: none; "
                                             "background: transparent; }"));
        auto paint = [button] {
            button->setIcon(platform::Images::icon(button->isChecked() ? QStringLiteral("icon_radio_checked")
                                                                       : QStringLiteral("icon_radio_unchecked")));
        };
        paint();
        connect(button, &QPushButton::toggled, button, paint);
        // The two choices are flipped together by checkBtnAct, not by Qt.
        connect(button, &QPushButton::clicked, this, [this, button](bool) {
            button->setChecked(!button->isChecked());
            checkBtnAct(button);
        });
        return button;
    };
    m_yesBtn = choice(QStringLiteral("同意"), QRect(W - 180, 7, 80, 30), true);
    m_noBtn = choice(QStringLiteral("不同意"), QRect(W - 95, 7, 90, 30), false);
    separator(m_panel, QRect(15, 44, W - 30, 1));

    m_remarkRow = new QPushButton(m_panel);
    m_remarkRow->setGeometry(0, 45, W, 43);
    m_remarkRow->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    QLabel *remarkTitle =
        label(m_remarkRow, QRect(15, 0, 100, 43), QStringLiteral("审批备注"), QStringLiteral("#FD8231"), 14);
    remarkTitle->setFont(arial);
    m_remarkValue = label(m_remarkRow, QRect(120, 0, W - 150, 43), RemarkPlaceholder, QStringLiteral("#a4a4a4"), 14,
                          Qt::AlignRight | Qt::AlignVCenter);
    m_remarkValue->setFont(arial);
    label(m_remarkRow, QRect(W - 25, 0, 15, 43), QStringLiteral("›"), QStringLiteral("#a4a4a4"), 18);
    for (QLabel *l : m_remarkRow->findChildren<QLabel *>())
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_remarkRow, &QPushButton::clicked, this, [this] { editRemark(); });

    m_submitRow = new QPushButton(QStringLiteral("提交审批"), m_panel);
    m_submitRow->setGeometry(0, 88, W, 44);
    m_submitRow->setFont(platform::Fonts::system(scaled(16)));
    m_submitRow->setStyleSheet(QStringLiteral("QPushButton { color: #FFFFFF; background-color: #079ceb; "
                                              "border: none; }"));
    connect(m_submitRow, &QPushButton::clicked, this, [this] { submitData(); });
}

void AP_OrderDetailViewController::readDetailData()
{
    flightorders::getOrderDetail(m_approvalOrderData, this, [this](const net::Reply &reply) {
        m_detail = flightorders::readOrderDetail(reply);
        m_OL_phone = m_detail.linkPhone.value_or(QString());
        m_reasons = m_detail.order
            ? flightorders::reasonRows(*m_detail.order, m_code_typeStr, flightorders::ReasonOrder::Approver)
            : QList<flightorders::ReasonRow>{};
        m_plan = flightorders::detailPlan(m_detail, {.reasons = int(m_reasons.size())});
        m_table->reloadData();
    });
}

// --- decision

void AP_OrderDetailViewController::checkBtnAct(QPushButton *tapped)
{
    // The two answers stay exclusive and one is always chosen: a tap on the
    // chosen one chooses the other.
    QPushButton *other = tapped == m_yesBtn ? m_noBtn : m_yesBtn;
    tapped->setChecked(!tapped->isChecked());
    other->setChecked(!tapped->isChecked());
}

QString AP_OrderDetailViewController::remarkText() const
{
    return m_remarkValue ? m_remarkValue->text() : QString();
}

void AP_OrderDetailViewController::setRemark(const QString &text)
{
    if (!m_remarkValue)
        return;
    m_remarkValue->setText(text.isEmpty() ? RemarkPlaceholder : text);
}

void AP_OrderDetailViewController::editRemark()
{
    platform::NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    auto *write = new writeViewController;
    write->titleStr = QStringLiteral("审批备注");
    write->seleString = remarkText();
    QPointer<AP_OrderDetailViewController> self(this);
    write->writeBlock = [self](const QString &text) {
        if (self)
            self->setRemark(text);
    };
    navigation->pushViewController(write, true);
}

void AP_OrderDetailViewController::submitData()
{
    if (m_seleSegment != 0 || m_submitting)
        return; // one decision in flight at a time
    m_submitting = true;
    const QString yesOrNo = m_yesBtn->isChecked() && !m_noBtn->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    const QString remark = remarkText() == RemarkPlaceholder ? QString() : remarkText();
    flightorders::submitCheck(m_approvalOrderData, yesOrNo, remark, this, [this](const net::Reply &reply) {
        m_submitting = false;
        const net::Result<> read = flightorders::readCheckSubmitted(reply);
        if (!read.succeeded()) {
            platform::Alert::show(read.message, QString(), {});
            return;
        }
        m_submitting = true; // decided: the page is on its way out
        platform::Alert::show(QStringLiteral("温馨提示:"), read.message, {QStringLiteral("确定")}, [this](int) {
            if (m_Plane_Approal_block)
                m_Plane_Approal_block(QStringLiteral("飞机票"));
            if (platform::NavigationController *navigation = navigationController())
                navigation->popViewControllerAnimated(true);
        });
    });
}

// --- table

qreal AP_OrderDetailViewController::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    const std::optional<flightorders::DetailPlan::Ref> row = m_plan.at(indexPath.section);
    return row ? flightorders::detailRowHeight(*row, m_detail, 65) : 0;
}

platform::TableViewCell *AP_OrderDetailViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                             const platform::IndexPath &indexPath)
{
    using flightorders::DetailSection;
    const flightorders::DetailPlan::Ref row =
        m_plan.at(indexPath.section).value_or(flightorders::DetailPlan::Ref{DetailSection::Contact});
    platform::TableViewCell *cell = nullptr;
    switch (row.kind) {
    case DetailSection::Segment: {
        // The approver's page asks for a segment's rules without the loading overlay.
        detailPathTableViewCell *card = flightorders::segmentCard(m_detail.segments.value(row.index), row.index + 1,
                                                                  this, this, flightorders::RulesLoading::Quiet);
        // The first card's rules sit under the service fee, later ones' under the fare.
        const QLabel *anchor = row.index == 0 ? card->servicePlan : card->farePlan;
        card->rulesButton->move(card->rulesButton->x(), anchor->geometry().bottom() + 1 + 2);
        cell = card;
        break;
    }
    default:
        cell = flightorders::detailRow(
            row, {m_detail.order ? &*m_detail.order : nullptr, m_detail, m_reasons, m_OL_phone}, this);
        break;
    }
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->setBorder(0.6, QColor(199, 199, 199));
    return cell;
}

void AP_OrderDetailViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                           const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (const std::optional<flightorders::DetailPlan::Ref> row = m_plan.at(indexPath.section))
        flightorders::openDetailRow(this, *row, m_detail, m_reasons);
}

void AP_OrderDetailViewController::myTabVClick(detailPathTableViewCell *, const passengersModel &headerViewModel)
{
    flightorders::openPassenger(this, headerViewModel);
}

void AP_OrderDetailViewController::approTabVClick(approInformationTableViewCell *, const approInforModel &step)
{
    flightorders::showApprovalRemark(this, step);
}
