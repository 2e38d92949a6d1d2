/*
 * Runs a choice pop-up from construction to deletion. build() makes the panel and its list, and
 * present() puts them on a cover. The list asks this object for its rows, which come from the
 * stored texts and the current choice; changing either reloads it. Each resize of the panel comes
 * back through the event filter to layout(), which fits the parts to the panel's width. A tapped
 * row emits its text and then closes the pop-up through dissMiss().
 */
#include "PopChoiceList.h"

#include "Button.h"
#include "PopChoiceCell.h"

#include "platform/ColorView.h"
#include "platform/Cover.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "platform/Window.h"

#include <QEvent>
#include <QLabel>

namespace {

const QString RowIdentifier = QStringLiteral("popView");
const QColor SeparatorColor(199, 199, 199);
constexpr int CornerRadius = 5;

// Scales in floating point and rounds once at the end: (0, 45, 300, 200) at 0.6 becomes (0, 27,
// 180, 120).
QRect scaled(const QRect &frame, qreal scale)
{
    return QRectF(QPointF(frame.topLeft()) * scale, QSizeF(frame.size()) * scale).toRect();
}

} // namespace

PopChoiceList::PopChoiceList(const Look &look)
    : m_look(look)
{
    build();
}

PopChoiceList::~PopChoiceList()
{
    // The list may outlive this object by a turn of the event loop.
    if (m_dataTableView) {
        m_dataTableView->setDelegate(nullptr);
        m_dataTableView->setDataSource(nullptr);
    }
    // Still set when the pop-up is destroyed without dissMiss(), which clears the pointer; a cover
    // left behind would keep darkening the window.
    if (m_corver)
        m_corver->remove();
}

// The order matters: the list is made as a child of the panel, and present() lays out both.
void PopChoiceList::build()
{
    buildPanel();
    buildList();
    present();
    viewDidLayoutSubviews();
}

void PopChoiceList::buildPanel()
{
    m_popTableView = new QWidget(this); // moves onto the cover when there is one
    m_popTableView->setObjectName(QStringLiteral("popPanel"));
    m_popTableView->setAttribute(Qt::WA_StyledBackground);
    m_popTableView->setStyleSheet(
        QStringLiteral("#popPanel { background: white; border-radius: %1px; }").arg(CornerRadius));
    // Lets eventFilter() see the panel's resizes, so the parts can follow them.
    m_popTableView->installEventFilter(this);

    m_title1 = new QLabel(QStringLiteral("请选择"), m_popTableView);
    m_title1->setAlignment(Qt::AlignCenter);
    QPalette palette = m_title1->palette();
    palette.setColor(QPalette::WindowText, m_look.accent);
    m_title1->setPalette(palette);

    m_line1 = new platform::ColorView(m_look.accent, m_popTableView);
    m_line2 = new platform::ColorView(m_look.accent, m_popTableView);

    m_cancelBtn = new ui::Button(m_popTableView);
    m_cancelBtn->setTitle(QStringLiteral("取消"));
    m_cancelBtn->setTitleColor(m_look.accent);
    connect(m_cancelBtn, &QPushButton::clicked, this, [this] { dissMiss(m_cancelBtn); });
}

void PopChoiceList::buildList()
{
    m_dataTableView = new platform::TableView(platform::TableView::Style::Plain, m_popTableView);
    m_dataTableView->setBounces(m_look.bounces);
    // An empty footer only ends the lines after the last row; it takes no room of its own.
    auto *footer = new QWidget;
    footer->resize(0, 0);
    m_dataTableView->setTableFooterView(footer);
    m_dataTableView->setBackgroundColor(Qt::white);
    m_dataTableView->setSeparatorColor(SeparatorColor);
    m_dataTableView->setShowsVerticalScrollIndicator(false);
    m_dataTableView->setDelegate(this);
    m_dataTableView->setDataSource(this);
}

void PopChoiceList::viewDidLayoutSubviews()
{
    if (m_dataTableView)
        m_dataTableView->setSeparatorInset(QMargins());
}

void PopChoiceList::present()
{
    m_window = platform::Window::keyWindow();
    // The window becomes the parent, so the pop-up is deleted with it at the latest.
    setParent(m_window);
    resize(0, 0);
    m_corver = platform::Cover::show();
    // Without a cover there is nothing to centre the panel on or to animate.
    if (!m_corver)
        return;
    // layout() hands the panel to the cover, so it has to run before the spring starts.
    layout();
    m_corver->springIn();
}

void PopChoiceList::setDataSource(const QStringList &dataSource)
{
    m_dataSource = dataSource;
    reloadRows();
}

void PopChoiceList::setCurrentChoice(const QString &choice)
{
    m_currentChoice = choice;
    reloadRows();
}

// The number of rows decides the height of the list and so of the panel, which is why each reload
// is followed by a layout. Once the pop-up has closed, the list pointer is null and the setters
// only store their values.
void PopChoiceList::reloadRows()
{
    if (!m_dataTableView)
        return;
    m_dataTableView->reloadData();
    layout();
}

int PopChoiceList::checkedRow() const
{
    return int(m_dataSource.lastIndexOf(m_currentChoice));
}

void PopChoiceList::layout()
{
    if (!m_popTableView)
        return;
    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    const int panelWidth = W * 300 / 375;
    const int titleHeight = 44;
    const int cancelHeight = 44;
    // The list grows with its rows up to 330/667 of the screen height. On a 375 by 667 screen
    // three rows of 50 give 150 and a panel 300 by 240; ten rows are cut to 330 and scroll.
    const int listHeight = qMin(int(m_dataSource.size() * m_look.rowHeight), H * 330 / 667);
    const QSize panel(panelWidth, titleHeight + 1 + listHeight + 1 + cancelHeight);
    if (m_corver)
        m_corver->addCentered(m_popTableView, panel);

    // The parts follow the panel while it springs to its full size.
    const qreal scale = qreal(m_popTableView->width()) / panel.width();
    m_title1->setFont(platform::Fonts::system(W * 17.0 / 375 * scale));
    m_title1->setGeometry(scaled(QRect(0, 0, panelWidth, titleHeight), scale));
    m_line1->setGeometry(scaled(QRect(0, titleHeight, panelWidth, 1), scale));
    if (m_dataTableView)
        m_dataTableView->setGeometry(scaled(QRect(0, titleHeight + 1, panelWidth, listHeight), scale));
    m_line2->setGeometry(scaled(QRect(0, titleHeight + 1 + listHeight, panelWidth, 1), scale));
    m_cancelBtn->setFont(platform::Fonts::system(W * 16.0 / 375 * scale));
    m_cancelBtn->setGeometry(scaled(QRect(0, panel.height() - cancelHeight, panelWidth, cancelHeight), scale));
}

bool PopChoiceList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popTableView && event->type() == QEvent::Resize)
        layout();
    return QWidget::eventFilter(watched, event);
}

// Safe to call twice: the second call finds the pointers empty, and a repeated deleteLater() still
// deletes once.
void PopChoiceList::dissMiss(QObject *)
{
    if (m_dataTableView) {
        m_dataTableView->hide();
        m_dataTableView.clear();
    }
    if (m_corver) {
        m_corver->remove(); // the panel goes with it
        m_corver.clear();
    }
    // With this pointer empty, a late layout() returns at once.
    m_popTableView.clear();
    // Deferred because the call can come from the cancel button's click or from a tap in the list,
    // whose code is still running.
    deleteLater();
}

int PopChoiceList::numberOfRowsInSection(platform::TableView *, int)
{
    return int(m_dataSource.size());
}

platform::TableViewCell *PopChoiceList::cellForRowAtIndexPath(platform::TableView *tableView,
                                                              const platform::IndexPath &indexPath)
{
    // An empty queue and a cell of another type both give null here, and a new cell is made.
    auto *cell = qobject_cast<PopChoiceCell *>(tableView->dequeueReusableCellWithIdentifier(RowIdentifier));
    if (!cell)
        cell = new PopChoiceCell(m_look.rowStyle, m_look.radioInset, RowIdentifier);
    // Text and check mark are set on each request, since a reused cell still shows those of its
    // former row.
    cell->textLabel()->setText(m_dataSource.value(indexPath.row));
    cell->setChecked(indexPath.row == checkedRow());
    return cell;
}

qreal PopChoiceList::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &)
{
    return m_look.rowHeight;
}

void PopChoiceList::didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    if (m_look.deselectsOnTap)
        tableView->deselectRowAtIndexPath(indexPath, true);
    const QString text = m_dataSource.value(indexPath.row);
    // A slot may delete the pop-up during the signal; the guarded pointer is then null and closing
    // is skipped.
    QPointer<PopChoiceList> self(this);
    emit popSelectedBlock(text);
    if (self)
        self->dissMiss();
}
