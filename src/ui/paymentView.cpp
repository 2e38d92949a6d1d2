/*
 * Shows a list of strings as radio rows between a title bar and a cancel bar, acting as data
 * source and delegate of its own table. The owner sets the strings and the selected text, and each
 * of these setters reloads the table. A tap on a row only emits a signal and leaves the radio mark
 * where it was, so the owner must call setSeleStr to move it. Cancelling hides the panel without
 * deleting it, so it can be shown again.
 */
#include "paymentView.h"

#include "Button.h"
#include "LineView.h"
#include "OrgTableViewCell.h"
#include "RadioIcon.h"
#include "UIColorHex.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"

#include <QLabel>

namespace {

const QString RowIdentifier = QStringLiteral("paymentView");
constexpr int RadioSide = 18;
// Measured from the view's right edge to the icon's left edge, which leaves 32 free to the right
// of an 18 wide icon.
constexpr int RadioInset = 50;

} // namespace

// m_popTableView is declared first in the class and so is built first. The other widgets take it
// as parent, so its declaration must stay above theirs.
paymentView::paymentView(QWidget *parent)
    : QWidget(parent)
    , m_popTableView(new QWidget(this))
    , m_line1(ui::lineView({}, m_popTableView))
    , m_line2(ui::lineView({}, m_popTableView))
    , m_cancelBtn(new ui::Button(m_popTableView))
    , m_img(new platform::ImageView(m_popTableView))
    , m_title1(new QLabel(m_popTableView))
    , m_dataTableView(new platform::TableView(platform::TableView::Style::Plain, m_popTableView))
{
    m_popTableView->setObjectName(QStringLiteral("paymentPanel"));
    m_popTableView->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the background and radius to the panel itself; a rule without it would
    // also reach the child widgets.
    m_popTableView->setStyleSheet(QStringLiteral("#paymentPanel { background: white; border-radius: 5px; }"));
    m_img->setContentMode(platform::ImageView::ScaleAspectFit);
    m_title1->setStyleSheet(QStringLiteral("color: #333333;"));
    m_cancelBtn->setTitle(QStringLiteral("取消"));
    m_cancelBtn->setTitleColor(ui::colorWithHexString(QStringLiteral("#079ceb")));
    connect(m_cancelBtn, &QPushButton::clicked, this, [this] { dissMiss(m_cancelBtn); });
    m_dataTableView->setTableFooterView(new QWidget);
    awakeFromNib();
}

paymentView::~paymentView()
{
    // The table is a child, deleted only after this body by the base class. Cutting both links
    // first keeps it from calling back into a partly destroyed object.
    if (m_dataTableView) {
        m_dataTableView->setDelegate(nullptr);
        m_dataTableView->setDataSource(nullptr);
    }
}

void paymentView::awakeFromNib()
{
    m_dataTableView->setDelegate(this);
    m_dataTableView->setDataSource(this);
}

void paymentView::setDataSource(const QStringList &dataSource)
{
    m_dataSource = dataSource;
    m_dataTableView->reloadData();
}

void paymentView::setSeleStr(const QString &seleStr)
{
    m_seleStr = seleStr;
    m_dataTableView->reloadData();
}

void paymentView::dissMiss(QObject *)
{
    hide();
    emit block(QStringLiteral("1"));
}

void paymentView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout();
}

void paymentView::layout()
{
    const int W = platform::Screen::width();
    const int w = width();
    const int h = height();
    const int header = 44;
    const int footer = 44;
    m_popTableView->setGeometry(rect());
    m_img->setGeometry(15, (header - 20) / 2, 20, 20);
    m_title1->setFont(platform::Fonts::system(W * 16.0 / 375));
    m_title1->setGeometry(45, 0, qMax(0, w - 60), header);
    m_line1->setGeometry(0, header, w, 1);
    // The two bars and two lines take 90, so a height of 390 leaves 300 for the rows. qMax covers
    // a view shorter than 90, such as one not yet sized.
    m_dataTableView->setGeometry(0, header + 1, w, qMax(0, h - header - footer - 2));
    m_line2->setGeometry(0, h - footer - 1, w, 1);
    m_cancelBtn->setFont(platform::Fonts::system(W * 16.0 / 375));
    m_cancelBtn->setGeometry(0, h - footer, w, footer);
    m_dataTableView->reloadData(); // the radio icons sit by this view's width
}

int paymentView::numberOfRowsInSection(platform::TableView *, int)
{
    return int(m_dataSource.size());
}

platform::TableViewCell *paymentView::cellForRowAtIndexPath(platform::TableView *tableView,
                                                            const platform::IndexPath &indexPath)
{
    auto *cell = qobject_cast<OrgTableViewCell *>(tableView->dequeueReusableCellWithIdentifier(RowIdentifier));
    if (!cell)
        cell = new OrgTableViewCell(platform::TableViewCell::Style::Default, RowIdentifier);
    cell->leftLabelTitle()->setText(m_dataSource.value(indexPath.row));
    // Compared by text and not by position, so two rows with the same text are both checked.
    const bool checked = m_seleStr == cell->leftLabelTitle()->text();
    cell->seleImageView()->setImageNamed(ui::radioImageName(checked));
    const int rowHeight = int(tableView->rowHeight());
    // Centres the icon in the row: a row height of 44 puts it at y 13.
    cell->setSeleImageFrame(QRect(width() - RadioInset, (rowHeight - RadioSide) / 2, RadioSide, RadioSide));
    return cell;
}

void paymentView::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    emit popSelectedBlock(m_dataSource.value(indexPath.row), m_intger);
}
