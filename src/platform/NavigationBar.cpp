#include "NavigationBar.h"

#include "Images.h"

#include "BarButtonItem.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace platform {

namespace {

constexpr int SideMargin = 8;
constexpr int BackButtonWidth = 44;

QIcon backArrow(const QColor &color)
{
    QPixmap pixmap(QSize(13, 22) * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath chevron;
    chevron.moveTo(11, 2);
    chevron.lineTo(2, 11);
    chevron.lineTo(11, 20);
    painter.drawPath(chevron);
    return QIcon(pixmap);
}

QSize naturalSize(const QWidget *widget)
{
    const QSize hint = widget->sizeHint();
    const QSize size = hint.isValid() ? hint.expandedTo(widget->minimumSize()) : widget->size();
    return QSize(size.width(), qMin(size.height(), NavigationBar::BarHeight));
}

} // namespace

NavigationBar::NavigationBar(QWidget *parent)
    : QWidget(parent)
    , m_barColor(0xf8, 0xf8, 0xf8)
    , m_tintColor(0x00, 0x7a, 0xff)
    , m_titleColor(Qt::black)
    , m_backButton(new QToolButton(this))
    , m_titleLabel(new QLabel(this))
{
    m_backButton->setIconSize(QSize(13, 22));
    m_backButton->setFocusPolicy(Qt::NoFocus);
    m_backButton->hide();
    connect(m_backButton, &QToolButton::clicked, this, &NavigationBar::backTapped);

    m_titleLabel->setObjectName(QStringLiteral("navigationTitle"));
    m_titleLabel->setAlignment(Qt::AlignCenter);

    applyColors();
}

NavigationBar::~NavigationBar()
{
    release(m_left);
    release(m_right);
    releaseTitleView();
}

void NavigationBar::setBarColor(const QColor &color)
{
    m_barColor = color;
    update();
}

// Every page sets the bar's colours as it loads, mostly to what they are: a
// sheet set again restyles the whole bar and its buttons.
void NavigationBar::setTintColor(const QColor &color)
{
    setColors(color, m_titleColor);
}

void NavigationBar::setTitleColor(const QColor &color)
{
    setColors(m_tintColor, color);
}

void NavigationBar::setColors(const QColor &tint, const QColor &title)
{
    if (tint == m_tintColor && title == m_titleColor)
        return;
    m_tintColor = tint;
    m_titleColor = title;
    applyColors();
}

QString NavigationBar::title() const
{
    return m_titleLabel->text();
}

void NavigationBar::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void NavigationBar::setTitleView(QWidget *view)
{
    if (view == m_titleView)
        return;
    releaseTitleView();
    m_titleView = view;
    if (view) {
        view->setParent(this);
        view->show();
    }
    m_titleLabel->setVisible(!view);
    layout();
}

bool NavigationBar::event(QEvent *event)
{
    // A title view or bar item whose natural size changed (a logo arrived, say) asks for this.
    if (event->type() == QEvent::LayoutRequest)
        layout();
    return QWidget::event(event);
}

bool NavigationBar::isBackButtonVisible() const
{
    return !m_backButton->isHidden();
}

void NavigationBar::setBackButtonVisible(bool visible)
{
    m_backButton->setVisible(visible);
    // A hidden button stays in the accessibility tree; without a name a screen
    // reader has nothing to offer on a root page.
    m_backButton->setAccessibleName(visible ? QStringLiteral("返回") : QString());
    layout();
}

void NavigationBar::setLeftItems(const QList<BarButtonItem *> &items)
{
    setItems(m_left, items);
}

void NavigationBar::setRightItems(const QList<BarButtonItem *> &items)
{
    setItems(m_right, items);
}

// The controller hands the top page's items over at every change of the page
// (its title, any item): the buttons of items that look as they did stay.
void NavigationBar::setItems(QList<ItemWidget> &widgets, const QList<BarButtonItem *> &items)
{
    if (shows(widgets, items)) {
        for (const ItemWidget &entry : std::as_const(widgets))
            entry.widget->show();
    } else {
        release(widgets);
        widgets = takeItems(items);
    }
    layout();
}

bool NavigationBar::shows(const QList<ItemWidget> &widgets, const QList<BarButtonItem *> &items) const
{
    if (widgets.size() != items.size())
        return false;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const ItemWidget &entry = widgets.at(i);
        BarButtonItem *item = items.at(i);
        if (!entry.widget || entry.item != item || entry.widget->parentWidget() != this)
            return false;
        if (entry.borrowed ? entry.widget != item->customView() : (item->customView() || entry.look != lookOf(item)))
            return false;
    }
    return true;
}

NavigationBar::Look NavigationBar::lookOf(const BarButtonItem *item)
{
    return {item->title(), item->imageName(), item->isEnabled()};
}

QList<QWidget *> NavigationBar::leftWidgets() const
{
    return widgetsOf(m_left);
}

QList<QWidget *> NavigationBar::rightWidgets() const
{
    return widgetsOf(m_right);
}

void NavigationBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_barColor);
}

void NavigationBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout();
}

void NavigationBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_colorsPending)
        return;
    applyColors();
    layout(); // the sheet's fonts change the items' natural sizes
}

void NavigationBar::layout()
{
    const int top = StatusBarHeight;
    const auto place = [top](QWidget *widget, int x, const QSize &size) {
        widget->setGeometry(x, top + (BarHeight - size.height()) / 2, size.width(), size.height());
    };

    int left = SideMargin;
    if (isBackButtonVisible()) {
        place(m_backButton, left, QSize(BackButtonWidth, BarHeight));
        left += BackButtonWidth;
    }
    for (QWidget *widget : leftWidgets()) {
        const QSize size = naturalSize(widget);
        place(widget, left, size);
        left += size.width();
    }

    int right = width() - SideMargin;
    for (QWidget *widget : rightWidgets()) { // the first item sits rightmost
        const QSize size = naturalSize(widget);
        right -= size.width();
        place(widget, right, size);
    }

    const int inset = qMax(left, width() - right);
    const int titleWidth = qMax(0, width() - 2 * inset);
    m_titleLabel->setGeometry(inset, top, titleWidth, BarHeight);
    if (m_titleView) {
        const QSize natural = naturalSize(m_titleView);
        const QSize size(qMin(natural.width(), titleWidth), natural.height());
        place(m_titleView, (width() - size.width()) / 2, size);
    }
}

void NavigationBar::applyColors()
{
    // Parsing and applying a sheet is costly, and a bar may never show (the
    // launch page hides its bar): one off screen takes its colours as it shows.
    m_colorsPending = !isVisible();
    if (m_colorsPending)
        return;
    QColor disabled = m_tintColor;
    disabled.setAlphaF(0.4f);
    // A sheet set again before the bar was first polished did not reach its
    // title, which kept the first sheet's black (a stack presented on its own
    // is coloured before it is shown): polish first, so the new sheet is read.
    ensurePolished();
    setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; color: %1;"
                                 " font-size: 16px; padding: 0 6px; }"
                                 "QToolButton:disabled { color: %2; }"
                                 "QLabel#navigationTitle { color: %3; font-size: 17px; font-weight: bold; }")
                      .arg(m_tintColor.name(QColor::HexArgb), disabled.name(QColor::HexArgb),
                           m_titleColor.name(QColor::HexArgb)));
    m_backButton->setIcon(backArrow(m_tintColor));
}

QList<NavigationBar::ItemWidget> NavigationBar::takeItems(const QList<BarButtonItem *> &items)
{
    QList<ItemWidget> widgets;
    for (BarButtonItem *item : items) {
        QWidget *custom = item->customView();
        QWidget *widget = custom ? custom : makeButton(item);
        widget->setParent(this);
        widget->show();
        widgets.append({widget, custom != nullptr, item, custom ? Look{} : lookOf(item)});
    }
    return widgets;
}

QWidget *NavigationBar::makeButton(BarButtonItem *item)
{
    auto *button = new QToolButton(this);
    button->setFocusPolicy(Qt::NoFocus);
    button->setText(item->title());
    button->setIcon(item->icon());
    button->setToolButtonStyle(item->imageName().isEmpty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    if (!item->imageName().isEmpty()) {
        // An image-only item is read by what its image says it does, and shown
        // at the image's own size (a back tag is wider than it is high).
        button->setAccessibleName(Images::spokenText(item->imageName()));
        const QSize natural = Images::named(item->imageName()).deviceIndependentSize().toSize();
        button->setIconSize(natural.boundedTo(QSize(natural.width(), BarHeight)));
    }
    button->setEnabled(item->isEnabled());
    button->setMinimumSize(BarHeight, BarHeight);
    connect(button, &QToolButton::clicked, item, &BarButtonItem::trigger);
    return button;
}

void NavigationBar::release(QList<ItemWidget> &widgets)
{
    for (const ItemWidget &entry : std::as_const(widgets)) {
        if (!entry.widget)
            continue;
        entry.widget->hide();
        if (entry.borrowed)
            entry.widget->setParent(nullptr);
        else
            entry.widget->deleteLater(); // the tap that got us here may still be on the stack
    }
    widgets.clear();
}

QList<QWidget *> NavigationBar::widgetsOf(const QList<ItemWidget> &widgets)
{
    QList<QWidget *> result;
    for (const ItemWidget &entry : widgets) {
        if (entry.widget)
            result.append(entry.widget);
    }
    return result;
}

void NavigationBar::releaseTitleView()
{
    if (!m_titleView)
        return;
    m_titleView->hide();
    m_titleView->setParent(nullptr);
    m_titleView = nullptr;
}

} // namespace platform
