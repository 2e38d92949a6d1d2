#include "AP_Train_OrderViewController.h"

#include "OrderPageRows.h"

#include "orders/OrderCellKit.h"
#include "platform/Alert.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/Push.h"
#include "ui/ValueCell.h"
#include "ui/writeViewController.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int NavigationBarHeight = 64;
constexpr int PanelHeight = 132;
const QString kRemarkPlaceholder = QStringLiteral("请填写备注");

} // namespace

AP_Train_OrderViewController::AP_Train_OrderViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void AP_Train_OrderViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("审批详情"));
    const int W = platform::Screen::width();
    const int top = platform::Screen::height() - NavigationBarHeight - PanelHeight;
    m_table = train::orderTable(view());
    m_table->setGeometry(0, 0, W, top);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    buildPanel(W, top);
    httpCodeData();
}

void AP_Train_OrderViewController::httpCodeData()
{
    train::orderDetail(m_ApprovalTrain_OrderData, this, [this](const net::Reply &reply) {
        auto read = train::readOrderDetail(reply);
        if (read.succeeded()) {
            m_detail = std::move(read.data);
            m_plan = train::approvalPlan(m_detail.isCheck);
        }
        m_table->reloadData();
    });
}

// --- the panel

void AP_Train_OrderViewController::buildPanel(int W, int top)
{
    using orders::scaled;
    m_panel = new QWidget(view());
    m_panel->setGeometry(0, top, W, PanelHeight);
    m_panel->setAutoFillBackground(true);
    m_panel->setStyleSheet(QStringLiteral("background-color: #ebebeb;"));
    orders::separator(m_panel, QRectF(0, 0, W, 0.6).toAlignedRect());
    const QFont arial = ui::rowFont(QStringLiteral("Arial"));
    const int rowHeight = qRound((platform::Screen::height() - NavigationBarHeight) * 44.0 / 603);

    QLabel *opinion =
        orders::label(m_panel, QRect(15, 0, 100, 44), QStringLiteral("审批意见"), QStringLiteral("#FD8231"), 14);
    opinion->setFont(arial);
    auto choice = [&](const QString &title, const QRect &frame, int tag) {
        auto *button = new ui::Button(m_panel);
        button->setGeometry(frame);
        button->setTitle(title);
        button->setTitleColor(QColor(QStringLiteral("#333333")));
        button->setImage(platform::Images::named(QStringLiteral("icon_radio_unchecked")));
        button->setImage(platform::Images::named(QStringLiteral("icon_radio_checked")), ui::Button::Selected);
        button->setProperty("tag", tag);
        connect(button, &ui::Button::clicked, this, [this, button] { checkBtnAct(button); });
        return button;
    };
    const int yesX = qRound(W * 0.44);
    const int yesWidth = qRound(scaled(87.5));
    m_yesBtn = choice(QStringLiteral("同意"), QRect(yesX, 0, yesWidth, rowHeight), 50);
    m_noBtn = choice(QStringLiteral("不同意"),
                     QRect(yesX + yesWidth + qRound(scaled(10)), 0, qRound(scaled(97.5)), rowHeight), 51);
    m_yesBtn->setSelected(true);
    orders::separator(m_panel, QRect(15, 44, W - 30, 1));

    m_remarkRow = new QPushButton(m_panel);
    m_remarkRow->setGeometry(0, 44, W, 44);
    m_remarkRow->setAccessibleName(QStringLiteral("审批备注"));
    m_remarkRow->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    QLabel *remarkTitle =
        orders::label(m_remarkRow, QRect(15, 0, 100, 44), QStringLiteral("审批备注"), QStringLiteral("#FD8231"), 14);
    remarkTitle->setFont(arial);
    m_remarkValue = orders::label(m_remarkRow, QRect(120, 0, W - 150, 44), kRemarkPlaceholder,
                                  QStringLiteral("#a4a4a4"), 14, Qt::AlignRight | Qt::AlignVCenter);
    m_remarkValue->setFont(arial);
    orders::label(m_remarkRow, QRect(W - 25, 0, 15, 44), QStringLiteral("›"), QStringLiteral("#a4a4a4"), 18);
    for (QLabel *l : m_remarkRow->findChildren<QLabel *>())
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_remarkRow, &QPushButton::clicked, this, [this] { editRemark(); });

    m_submitRow = new QPushButton(QStringLiteral("提交审批"), m_panel);
    m_submitRow->setGeometry(0, 88, W, 44);
    m_submitRow->setFont(platform::Fonts::system(scaled(16)));
    m_submitRow->setStyleSheet(
        QStringLiteral("QPushButton { color: #FFFFFF; background-color: #079ceb; border: none; }"));
    connect(m_submitRow, &QPushButton::clicked, this, [this] { submitData(); });
}

void AP_Train_OrderViewController::checkBtnAct(ui::Button *tapped)
{
    // One answer is always chosen: a tap on the chosen one chooses the other.
    ui::Button *other = tapped->property("tag").toInt() == 50 ? m_noBtn : m_yesBtn;
    tapped->setSelected(!tapped->isSelected());
    other->setSelected(!tapped->isSelected());
}

QString AP_Train_OrderViewController::remarkText() const
{
    return m_remarkValue ? m_remarkValue->text() : QString();
}

void AP_Train_OrderViewController::setRemark(const QString &text)
{
    m_remarkValue->setText(text.isEmpty() ? kRemarkPlaceholder : text);
}

void AP_Train_OrderViewController::editRemark()
{
    auto *write = new writeViewController;
    write->titleStr = QStringLiteral("审批备注");
    write->seleString = remarkText();
    QPointer<AP_Train_OrderViewController> self(this);
    write->writeBlock = [self](const QString &text) {
        if (self)
            self->setRemark(text);
    };
    ui::push(this, write);
}

void AP_Train_OrderViewController::submitData()
{
    if (m_submitting)
        return; // one decision on its way at a time
    m_submitting = true;
    const bool agree = m_yesBtn->isSelected() && !m_noBtn->isSelected();
    const QString remark = remarkText() == kRemarkPlaceholder ? QString() : remarkText();
    train::decideOrder(m_ApprovalTrain_OrderData, agree, remark, this, [this](const net::Reply &reply) {
        const net::Result<> read = train::readDecision(reply);
        if (!read.succeeded()) {
            m_submitting = false;
            platform::Alert::show(read.message, QString(), {});
            return;
        }
        // Decided: the page is on its way out and takes no second decision.
        platform::Alert::show(QStringLiteral("温馨提示:"), QStringLiteral("审批成功"), {QStringLiteral("确定")},
                              [this](int) {
                                  if (m_Train_Approval_Block)
                                      m_Train_Approval_Block(QStringLiteral("火车票"));
                                  if (platform::NavigationController *navigation = navigationController())
                                      navigation->popViewControllerAnimated(true);
                              });
    });
}

// --- the order table

int AP_Train_OrderViewController::numberOfRowsInSection(platform::TableView *, int section)
{
    return train::rowsIn(m_plan, section, m_detail);
}

qreal AP_Train_OrderViewController::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    const std::optional<train::OrderPlan::Ref> row = m_plan.at(indexPath.section);
    return row ? train::rowHeight(train::OrderPage::Approval, row->kind, m_detail) : 0;
}

qreal AP_Train_OrderViewController::heightForHeaderInSection(platform::TableView *, int section)
{
    if (m_plan.at(section).value_or(train::OrderPlan::Ref{train::OrderSection::Price}).kind
        != train::OrderSection::Passengers)
        return 2.5;
    return (platform::Screen::height() - NavigationBarHeight) * 44.0 / 603;
}

QWidget *AP_Train_OrderViewController::viewForHeaderInSection(platform::TableView *, int section)
{
    if (m_plan.at(section).value_or(train::OrderPlan::Ref{train::OrderSection::Price}).kind
        != train::OrderSection::Passengers)
        return nullptr;
    using orders::scaled;
    const int W = platform::Screen::width();
    const int height = qRound(platform::Screen::height() * 44.0 / 667);
    auto *header = new QWidget;
    header->setAutoFillBackground(true);
    header->setPalette(QPalette(Qt::white));
    header->resize(W, height);
    auto *title = new ui::Button(header);
    title->setGeometry(15, 0, qRound(scaled(100)), height);
    title->setContentHorizontalAlignment(Qt::AlignLeft);
    title->setImage(platform::Images::named(QStringLiteral("ioc_passenger")));
    title->setTitle(QStringLiteral("  乘车人"));
    title->setTitleColor(QColor(QStringLiteral("#6D6D6D")));
    title->setTitleEdgeInsets(QMargins(10, 0, 0, 0));
    title->setFont(platform::Fonts::system(scaled(14)));
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    QLabel *count =
        orders::label(header, QRect(title->geometry().right() + 1 + qRound(scaled(10)), 0, qRound(scaled(44)), height),
                      QStringLiteral("X %1").arg(m_detail.passengers.size()), QStringLiteral("#6D6D6D"), 14);
    count->setObjectName(QStringLiteral("passengerCount"));
    return header;
}

platform::TableViewCell *AP_Train_OrderViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                             const platform::IndexPath &indexPath)
{
    const train::OrderSection kind =
        m_plan.at(indexPath.section).value_or(train::OrderPlan::Ref{train::OrderSection::Contact}).kind;
    const train::OrderCells look{QColor(109, 109, 109),
                                 QColor(51, 51, 51),
                                 platform::Fonts::named(QStringLiteral("Arial"), 14),
                                 train::OrderCells::Passengers::Travellers,
                                 this,
                                 this};
    return train::orderCell(kind, indexPath.row, m_detail, look);
}

void AP_Train_OrderViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                           const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (const std::optional<train::OrderPlan::Ref> row = m_plan.at(indexPath.section))
        train::openRow(this, *row, m_detail, indexPath.row);
}

void AP_Train_OrderViewController::approTabVClick(approInformationTableViewCell *, const approInforModel &step)
{
    train::openStepRemark(this, step);
}
