/*
 * Lays out and paints one table row: a content view with an image and two labels, an editing
 * control on its left, and an accessory and a delete button on its right. Setters store their
 * state, then call layoutSubviews() where positions depend on it and update() where the painting
 * does. layoutSubviews() works everything out afresh from the current size and state, so it may
 * run at any time and in any number. contentRect(), deleteButtonWidth() and accessoryWidth() are
 * the shared measures that keep the placed widgets and the painted accessory in step. Taps on the
 * editing control and the delete button only leave as signals; the cell does not change its own
 * state on them.
 */
#include "TableViewCell.h"

#include "Accessibility.h"
#include "ElidingLabel.h"
#include "ScrollIndicator.h"
#include "Touches.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>

namespace platform {

namespace {

constexpr int SideMargin = 15;
constexpr int EditingControlSize = 22;
constexpr int DeleteButtonMinWidth = 74;
constexpr int Value2TitleWidth = 67;
const QColor HighlightColor(217, 217, 217);
const QColor DetailColor(142, 142, 147);
const QColor TintColor(0, 122, 255);
const QColor DeleteColor(255, 59, 48);
const QColor ChevronColor(199, 199, 204);

QFont pixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

// Drawn at 44 x 44 pixels with a pixel ratio of 2, so the coordinates below run from 0 to 22. An
// invalid colour, as {} gives, leaves out the outline or the fill. The circle is inset by 1 so
// that the 1.2 wide outline, which reaches 0.6 beyond it, is not cut off at the edge.
QPixmap circleIcon(const QColor &fill, const QColor &border, bool minus, bool check)
{
    QPixmap pixmap(QSize(EditingControlSize, EditingControlSize) * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border.isValid() ? QPen(border, 1.2) : Qt::NoPen);
    painter.setBrush(fill.isValid() ? QBrush(fill) : Qt::NoBrush);
    painter.drawEllipse(QRectF(1, 1, EditingControlSize - 2, EditingControlSize - 2));
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (minus)
        painter.drawLine(QPointF(6, 11), QPointF(16, 11));
    if (check) {
        QPainterPath mark;
        mark.moveTo(6, 11.5);
        mark.lineTo(9.5, 15);
        mark.lineTo(16, 7.5);
        painter.drawPath(mark);
    }
    return pixmap;
}

} // namespace

TableViewCell::TableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : QWidget(parent)
    , m_style(style)
    , m_reuseIdentifier(reuseIdentifier)
    , m_contentView(new QWidget(this))
    , m_textLabel(new QLabel(m_contentView))
    , m_detailTextLabel(new ElidingLabel(m_contentView))
    , m_imageView(new QLabel(m_contentView))
    , m_editingControl(new QToolButton(this))
{
    Accessibility::install();
    Accessibility::setReading(this, Accessibility::Reading::Row);
    ScrollIndicator::install();
    Touches::install();
    const bool subtitle = style == Style::Subtitle;
    const bool value2 = style == Style::Value2;
    m_textLabel->setFont(pixelFont(value2 ? 12 : 17));
    if (value2) {
        m_textLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_textLabel->setStyleSheet(QStringLiteral("color: %1").arg(TintColor.name()));
    }
    m_detailTextLabel->setFont(pixelFont(subtitle ? 12 : value2 ? 15 : 17));
    if (style == Style::Value1 || subtitle)
        m_detailTextLabel->setStyleSheet(QStringLiteral("color: %1").arg(DetailColor.name()));
    if (style == Style::Value1)
        m_detailTextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_detailTextLabel->setVisible(style != Style::Default);

    m_editingControl->setAutoRaise(true);
    m_editingControl->setFocusPolicy(Qt::NoFocus);
    m_editingControl->setIconSize(QSize(EditingControlSize, EditingControlSize));
    m_editingControl->hide();
    connect(m_editingControl, &QToolButton::clicked, this, &TableViewCell::editingControlTapped);

    updateOpaqueness();
    // A label whose text or font changes asks its parent for a new layout.
    m_contentView->installEventFilter(this);
}

TableViewCell::~TableViewCell() = default;

// Qt posts a layout request to the content view only while that view is visible, so texts set on a
// hidden row are caught by the Show event instead. The event is not consumed; it goes on to its
// usual handling.
bool TableViewCell::eventFilter(QObject *watched, QEvent *event)
{
    // A reused row gets new texts without a new size, while hidden or shown: place its labels
    // again for them.
    if (watched == m_contentView && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show))
        layoutSubviews();
    return QWidget::eventFilter(watched, event);
}

void TableViewCell::setAccessoryType(AccessoryType type)
{
    // The type is kept but has no effect while an accessory view is set. A change between None and
    // another type alters the content width, hence the layout; the mark itself is painted, hence
    // the update.
    m_accessoryType = type;
    layoutSubviews();
    update();
}

void TableViewCell::setAccessoryView(QWidget *view)
{
    // Without this check, setting the current view again would delete it and then use it.
    if (view == m_accessoryView)
        return;
    delete m_accessoryView;
    m_accessoryView = view;
    if (view) {
        view->setParent(this);
        // Qt hides a widget when it gets a new parent, so it has to be shown explicitly.
        view->show();
    }
    layoutSubviews();
    update();
}

void TableViewCell::setSelectionStyle(SelectionStyle style)
{
    m_selectionStyle = style;
    update();
}

void TableViewCell::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    updateOpaqueness();
    update();
}

// With this attribute Qt does not draw what is behind the cell, so paintEvent() must cover every
// pixel. It has to be worked out again after each change of radius, border or background.
// Selection needs no call, since HighlightColor is opaque too.
void TableViewCell::updateOpaqueness()
{
    // Round corners, a border or a see-through background show what lies
    // behind the row, so it must be drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 m_cornerRadius <= 0 && m_borderWidth <= 0 && m_backgroundColor.alpha() == 255);
}

void TableViewCell::setSelected(bool selected, bool)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    // The icon comes first: a subclass may set its own in layoutSubviews(), and the layout that
    // follows lets it replace the one set here.
    updateEditingIcon();
    if (m_editing)
        layoutSubviews();
    update();
}

void TableViewCell::setHighlighted(bool highlighted, bool)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

void TableViewCell::setEditing(bool editing, bool)
{
    if (m_editing == editing)
        return;
    // Set before hideDeleteConfirmation(), which lays the cell out itself and must already see the
    // new state.
    m_editing = editing;
    if (editing)
        hideDeleteConfirmation();
    m_editingControl->setVisible(editing && m_editingControlKind != EditingControl::None);
    layoutSubviews();
    update();
}

void TableViewCell::setEditingControlKind(EditingControl kind)
{
    if (m_editingControlKind == kind)
        return;
    // The kind may be set before or after edit mode is switched on: the button shows only when
    // both apply, and setEditing() makes the same test.
    m_editingControlKind = kind;
    // Named for what a tap on it does.
    QString name;
    if (kind == EditingControl::Delete)
        name = QStringLiteral("删除");
    else if (kind == EditingControl::MultipleSelection)
        name = QStringLiteral("选择");
    m_editingControl->setAccessibleName(name);
    updateEditingIcon();
    m_editingControl->setVisible(m_editing && kind != EditingControl::None);
    layoutSubviews();
}

// The flags are written directly, so overrides of setSelected() and setHighlighted() do not run; a
// subclass that keeps state of its own there has to reset it in its override of this method.
// Texts, image, accessory and edit mode stay as they were and must be set by whoever fills the row
// again.
void TableViewCell::prepareForReuse()
{
    hideDeleteConfirmation();
    m_highlighted = false;
    m_selected = false;
    updateEditingIcon();
}

void TableViewCell::setSeparator(bool visible, const QMargins &inset, const QColor &color)
{
    if (m_separatorVisible == visible && m_separatorInset == inset && m_separatorColor == color)
        return;
    m_separatorVisible = visible;
    m_separatorInset = inset;
    m_separatorColor = color;
    update();
}

QPushButton *TableViewCell::showDeleteConfirmation(const QString &title)
{
    if (!m_deleteButton) {
        m_deleteButton = new QPushButton(this);
        m_deleteButton->setFocusPolicy(Qt::NoFocus);
        m_deleteButton->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: white; border: none; font-size: 15px; }")
                .arg(DeleteColor.name()));
        connect(m_deleteButton, &QPushButton::clicked, this, &TableViewCell::deleteConfirmed);
    }
    // A call while the button is already revealed only changes its title. The layout has to follow
    // the new text, because the button's width depends on it.
    m_deleteButton->setText(title);
    m_deleteButton->show();
    m_deleteButton->raise();
    layoutSubviews();
    return m_deleteButton;
}

void TableViewCell::hideDeleteConfirmation()
{
    if (!m_deleteButton)
        return;
    // The button may be the sender of the click being handled.
    m_deleteButton->hide();
    m_deleteButton->deleteLater();
    // Cleared at once, not when the deferred deletion happens: deleteButtonWidth() tests this
    // pointer, and the layout below would otherwise still leave room for the button.
    m_deleteButton = nullptr;
    layoutSubviews();
}

QRect TableViewCell::contentRect() const
{
    // A revealed delete button slides the content to the left.
    const int left = m_editing && m_editingControlKind != EditingControl::None ? EditingIndent : 0;
    const int right = width() - accessoryWidth();
    // The delete button moves the left edge but not the width, so the content slides without being
    // squeezed. For a 320 wide row with a checkmark the rect is x 0, width 287; in edit mode with
    // a control it is x 38, width 249; with a 74 wide delete button outside edit mode it is x -74,
    // width 287.
    return QRect(left - deleteButtonWidth(), 0, qMax(0, right - left), height());
}

int TableViewCell::deleteButtonWidth() const
{
    if (!m_deleteButton)
        return 0;
    // A size hint of 40 gives 70 and is raised to 74; a hint of 60 gives 90.
    return qMax(DeleteButtonMinWidth, m_deleteButton->sizeHint().width() + 30);
}

int TableViewCell::accessoryWidth() const
{
    // An accessory view takes precedence over the type, as it does in paintEvent().
    if (m_accessoryView)
        return m_accessoryView->width() + SideMargin;
    return m_accessoryType == AccessoryType::None ? 0 : AccessoryWidth;
}

void TableViewCell::layoutSubviews()
{
    const int w = width();
    const int h = height();
    const QRect content = contentRect();
    m_contentView->setGeometry(content);
    // Placed relative to the content, so it slides along with it. In edit mode the content starts
    // at 38, which puts the 26 wide control at 8 to 34; in a 44 high row its top is at 9.
    m_editingControl->setGeometry(content.x() - EditingIndent + 8, (h - EditingControlSize - 4) / 2,
                                  EditingControlSize + 4, EditingControlSize + 4);
    if (m_deleteButton)
        m_deleteButton->setGeometry(w - deleteButtonWidth(), 0, deleteButtonWidth(), h);
    layoutAccessory();
    layoutLabels(m_contentView->size());
}

void TableViewCell::layoutAccessory()
{
    if (!m_accessoryView)
        return;
    // The view keeps the size it came with; it is only moved, centred vertically, and shifted left
    // by a revealed delete button.
    const QSize size = m_accessoryView->size();
    m_accessoryView->move(width() - SideMargin - size.width() - deleteButtonWidth(), (height() - size.height()) / 2);
}

void TableViewCell::layoutLabels(const QSize &size)
{
    const int w = size.width();
    const int h = size.height();
    int x = SideMargin;
    const QPixmap pixmap = m_imageView->pixmap();
    m_imageView->setVisible(!pixmap.isNull());
    if (!pixmap.isNull()) {
        // Measured in device-independent units: a 60 pixel wide image with a pixel ratio of 2
        // takes 30, and the text then starts at 15 + 30 + 15 = 60.
        const QSize imageSize = pixmap.deviceIndependentSize().toSize().boundedTo(QSize(w, h));
        m_imageView->setGeometry(x, (h - imageSize.height()) / 2, imageSize.width(), imageSize.height());
        x += imageSize.width() + SideMargin;
    }
    const int textWidth = qMax(0, w - x - SideMargin);
    switch (m_style) {
    case Style::Default:
        m_textLabel->setGeometry(x, 0, textWidth, h);
        break;
    case Style::Value1: {
        // The title gets its natural width first and the detail what is left. With a content width
        // of 287 and no image, a title of 100 puts the detail at 123 with a width of 149; a title
        // of 257 or more leaves the detail a width of 0.
        const int titleWidth = qMin(textWidth, m_textLabel->sizeHint().width());
        m_textLabel->setGeometry(x, 0, titleWidth, h);
        const int detailX = x + titleWidth + 8;
        m_detailTextLabel->setGeometry(detailX, 0, qMax(0, w - SideMargin - detailX), h);
        break;
    }
    case Style::Value2:
        // The title column has a fixed width, so details line up from row to row: without an image
        // they start at 15 + 67 + 6 = 88.
        m_textLabel->setGeometry(x, 0, Value2TitleWidth, h);
        m_detailTextLabel->setGeometry(x + Value2TitleWidth + 6, 0, qMax(0, textWidth - Value2TitleWidth - 6), h);
        break;
    case Style::Subtitle: {
        const int textHeight = m_textLabel->sizeHint().height();
        // An empty detail counts as no height, which centres the title alone. In a 44 high row, a
        // title of 20 starts at 12 by itself, but at 4 above a detail of 15.
        const int detailHeight = m_detailTextLabel->text().isEmpty() ? 0 : m_detailTextLabel->sizeHint().height();
        const int top = (h - textHeight - detailHeight) / 2;
        m_textLabel->setGeometry(x, top, textWidth, textHeight);
        m_detailTextLabel->setGeometry(x, top + textHeight, textWidth, detailHeight);
        break;
    }
    }
}

// The tick is part of the icon, so this must run whenever the selection or the kind of control
// changes.
void TableViewCell::updateEditingIcon()
{
    // The selection mark reads as a check box ticked with the row, however a
    // subclass draws it; the other controls are plain buttons.
    std::optional<Accessibility::Choice> choice;
    switch (m_editingControlKind) {
    case EditingControl::None:
        m_editingControl->setIcon({});
        break;
    case EditingControl::Delete:
        m_editingControl->setIcon(circleIcon(DeleteColor, {}, true, false));
        break;
    case EditingControl::MultipleSelection:
        m_editingControl->setIcon(m_selected ? circleIcon(TintColor, {}, false, true)
                                             : circleIcon({}, ChevronColor, false, false));
        choice = Accessibility::Choice{m_selected};
        break;
    }
    Accessibility::setChoice(m_editingControl, choice);
}

void TableViewCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void TableViewCell::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    updateOpaqueness();
    update();
}

void TableViewCell::setBorder(qreal width, const QColor &color)
{
    m_borderWidth = width;
    m_borderColor = color;
    updateOpaqueness();
    update();
}

void TableViewCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // SelectionStyle::None only suppresses the grey fill; the row still counts as selected or
    // highlighted.
    const bool lit = (m_selected || m_highlighted) && m_selectionStyle != SelectionStyle::None;
    const QColor fill = lit ? HighlightColor : m_backgroundColor;
    if (m_cornerRadius > 0 || m_borderWidth > 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        // A stroke is centred on its path, so half the border width keeps it inside the cell: with
        // a border of 2 the path runs 1 inside the edge and the stroke ends exactly on it.
        const qreal inset = m_borderWidth / 2;
        QPainterPath outline;
        outline.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_cornerRadius, m_cornerRadius);
        painter.fillPath(outline, fill);
        if (m_borderWidth > 0)
            painter.strokePath(outline, QPen(m_borderColor, m_borderWidth));
        painter.setRenderHint(QPainter::Antialiasing, false);
    } else {
        painter.fillRect(rect(), fill);
    }
    if (m_separatorVisible) {
        const int y = height() - 1;
        painter.fillRect(
            QRect(m_separatorInset.left(), y, width() - m_separatorInset.left() - m_separatorInset.right(), 1),
            m_separatorColor);
    }
    if (!m_accessoryView)
        paintAccessory(painter);
}

void TableViewCell::paintAccessory(QPainter &painter)
{
    if (m_accessoryType == AccessoryType::None)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // Shifted by the delete button like the content, so the mark stays in the 33 points
    // accessoryWidth() reserves. In a 320 wide row without that button, the content ends at 287
    // and the checkmark runs from 291 to 305.
    const qreal right = width() - SideMargin - deleteButtonWidth();
    const qreal middle = height() / 2.0;
    QPainterPath path;
    if (m_accessoryType == AccessoryType::DisclosureIndicator) {
        painter.setPen(QPen(ChevronColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        path.moveTo(right - 7.5, middle - 6.5);
        path.lineTo(right - 1, middle);
        path.lineTo(right - 7.5, middle + 6.5);
    } else {
        painter.setPen(QPen(TintColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        path.moveTo(right - 14, middle);
        path.lineTo(right - 9, middle + 5);
        path.lineTo(right, middle - 6);
    }
    painter.drawPath(path);
}

} // namespace platform
