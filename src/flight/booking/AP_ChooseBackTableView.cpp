/*
 * Runs the reason panel as a small state machine over seleStr, otherStr and the height of the
 * free-text row. The opener fills the public fields and calls reload; taps then change seleStr and
 * redraw the table from it, while typing goes straight into otherStr. Both buttons end in close,
 * which emits the result before it hides the panel. Rows are told apart by their text, so the
 * entry equal to other() gets the text box and the rest share a plain radio cell.
 */
#include "AP_ChooseBackTableView.h"

#include "OtherTextViewCell.h"

#include "platform/Alert.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "platform/TableViewCell.h"
#include "platform/TextView.h"
#include "ui/RadioIcon.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString ReasonIdentifier = QStringLiteral("AP_ChooseBackTableViewReason");
const QString OtherIdentifier = QStringLiteral("OtherTextViewCell");
constexpr int HeaderHeight = 44;
constexpr int ButtonHeight = 44;
constexpr int Radio = 18;

// A reason row keeps its radio mark here, so that reuse finds it.
platform::ImageView *radioOf(platform::TableViewCell *cell)
{
    // Finds the mark by the object name given when the cell was made; a cell without such a child
    // yields null.
    return cell->contentView()->findChild<platform::ImageView *>(QStringLiteral("radio"));
}

} // namespace

AP_ChooseBackTableView::AP_ChooseBackTableView(QWidget *parent)
    : QWidget(parent)
    , m_headerTitle(new QLabel(QStringLiteral("请选择原因"), this))
    , m_mainTableView(new platform::TableView(platform::TableView::Style::Plain, this))
    , m_close(new QPushButton(QStringLiteral("取消"), this))
    , m_confirm(new QPushButton(QStringLiteral("确定"), this))
{
    setObjectName(QStringLiteral("chooseBackPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#chooseBackPanel { background: white; border-radius: 5px; }"));
    m_headerTitle->setAlignment(Qt::AlignCenter);
    m_headerTitle->setFont(platform::Fonts::system(16));
    m_headerTitle->setStyleSheet(QStringLiteral("color: #333333;"));
    m_close->setStyleSheet(QStringLiteral("QPushButton { color: #6d6d6d; background: white; border: none; "
                                          "border-top: 1px solid #e5e5e5; }"));
    m_confirm->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #079ceb; border: none; }"));
    connect(m_close, &QPushButton::clicked, this, [this] { okCallback(); });
    connect(m_confirm, &QPushButton::clicked, this, [this] { returnHidden(); });

    m_mainTableView->setDataSource(this);
    m_mainTableView->setDelegate(this);
    m_mainTableView->setTableFooterView(new QWidget);
    m_mainTableView->setSeparatorInset(QMargins(15, 0, 15, 0));
    m_mainTableView->setBounces(false);
}

AP_ChooseBackTableView::~AP_ChooseBackTableView()
{
    // The table is a child widget and outlives this destructor's body, so it is detached before
    // the overrides it calls are gone.
    if (m_mainTableView) {
        m_mainTableView->setDelegate(nullptr);
        m_mainTableView->setDataSource(nullptr);
    }
}

void AP_ChooseBackTableView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout(width(), height());
}

void AP_ChooseBackTableView::layout(int w, int h)
{
    m_headerTitle->setGeometry(0, 0, w, HeaderHeight);
    // Header and buttons take 88 in all, so a panel 300 high leaves the table 212. A lower panel
    // than 88 gives it 0 instead of a negative height.
    m_mainTableView->setGeometry(0, HeaderHeight, w, qMax(0, h - HeaderHeight - ButtonHeight));
    m_close->setGeometry(0, h - ButtonHeight, w / 2, ButtonHeight);
    m_confirm->setGeometry(w / 2, h - ButtonHeight, w - w / 2, ButtonHeight);
}

void AP_ChooseBackTableView::reload()
{
    // A free text chosen before opens in a row tall enough to show it.
    m_otherHeight = !otherStr.isEmpty() || seleStr == other() ? OtherRowHeight : RowHeight;
    m_mainTableView->reloadData();
}

bool AP_ChooseBackTableView::isOtherRow(int row) const
{
    // value() answers an empty string for a row out of range, so such a row counts as a plain one.
    return mainDataArray.value(row) == other();
}

int AP_ChooseBackTableView::numberOfRowsInSection(platform::TableView *, int)
{
    return int(mainDataArray.size());
}

platform::TableViewCell *AP_ChooseBackTableView::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                       const platform::IndexPath &indexPath)
{
    const int W = platform::Screen::width();
    if (isOtherRow(indexPath.row)) {
        auto *cell = qobject_cast<OtherTextViewCell *>(tableView->dequeueReusableCellWithIdentifier(OtherIdentifier));
        if (!cell) {
            cell = new OtherTextViewCell(OtherIdentifier);
            platform::TextView *box = cell->textView();
            // shouldBeginEditing is a stored callback, not a connection, so nothing removes it
            // when the chooser goes. The QPointer lets it skip the notification then and still
            // allow the editing.
            QPointer<AP_ChooseBackTableView> self(this);
            box->shouldBeginEditing = [self] {
                if (self)
                    platform::NotificationCenter::defaultCenter().postNotification(
                        QStringLiteral("textViewShouldBeginEditing"), self);
                return true;
            };
            // Connected just once, when the cell is made, so reuse does not add a second handler.
            // Keeping otherStr up to date while typing lets a redraw put the same text back.
            connect(box, &platform::TextView::didChange, this, [this](const QString &text) { otherStr = text; });
            connect(box, &platform::TextView::didEndEditing, this, [this, box] { otherStr = box->text(); });
        }
        cell->selectImage()->setImageNamed(ui::radioImageName(seleStr == other()));
        // Equal text is left alone, so a redraw does not write over the box being typed in.
        if (cell->textView()->text() != otherStr)
            cell->textView()->setText(otherStr);
        return cell;
    }
    platform::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(ReasonIdentifier);
    if (!cell) {
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, ReasonIdentifier);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        cell->textLabel()->setFont(platform::Fonts::system(14));
        auto *radio = new platform::ImageView(cell->contentView());
        radio->setObjectName(QStringLiteral("radio"));
        radio->setContentMode(platform::ImageView::ScaleAspectFit);
        // Placed once, from the screen's width: 0.7467 * 375 gives 280 after truncation. The 13
        // centers an 18 pixel mark in a row of 44.
        radio->setGeometry(int(0.7467 * W), 13, Radio, Radio);
    }
    const QString text = mainDataArray.value(indexPath.row);
    cell->textLabel()->setText(text);
    // An empty seleStr means no choice; without the first test an empty entry would match it and
    // look chosen.
    radioOf(cell)->setImageNamed(ui::radioImageName(!text.isEmpty() && text == seleStr));
    return cell;
}

qreal AP_ChooseBackTableView::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    return isOtherRow(indexPath.row) ? m_otherHeight : RowHeight;
}

void AP_ChooseBackTableView::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                     const platform::IndexPath &indexPath)
{
    // Focus leaves the text box before the reload below redraws its row.
    hideKeyBoard();
    if (isOtherRow(indexPath.row)) {
        seleStr = other();
        m_otherHeight = OtherRowHeight;
    } else {
        // Choosing a listed reason lowers the free-text row again but keeps otherStr, so the text
        // is still there if the traveller comes back to it.
        m_otherHeight = RowHeight;
        seleStr = mainDataArray.value(indexPath.row);
    }
    tableView->reloadData();
    if (seleStr == other()) {
        // This counts on the free-text entry being last in mainDataArray. It runs after the reload
        // so that the row is scrolled to with its new height of 120.
        const platform::IndexPath last{0, int(mainDataArray.size()) - 1};
        tableView->selectRowAtIndexPath(last, false, platform::TableView::ScrollPosition::Top);
    }
}

void AP_ChooseBackTableView::returnHidden()
{
    // Editing ends first, so the test below sees the final free text.
    hideKeyBoard();
    if (seleStr == other() && otherStr.isEmpty()) {
        platform::Alert::show(QStringLiteral("请输入原因"), QString(), {QStringLiteral("确定")});
        return;
    }
    // With other() chosen and "会议" typed, "会议" is sent. With nothing chosen seleStr is empty, and
    // the panel closes with the same result as the cancel button.
    close(seleStr == other() ? otherStr : seleStr);
}

void AP_ChooseBackTableView::okCallback()
{
    close(QString());
}

void AP_ChooseBackTableView::close(const QString &result)
{
    // The page may reload and drop this chooser as it hears the reason.
    QPointer<AP_ChooseBackTableView> self(this);
    emit blockChooseView(result);
    if (!self)
        return;
    hideKeyBoard();
    hide();
    // seleStr survives the closing but the free text does not, so an opener that wants it shown
    // again must set otherStr before reload.
    otherStr.clear();
}

void AP_ChooseBackTableView::hideKeyBoard()
{
    // Focus outside the panel is left where it is.
    if (QWidget *focused = focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
}
