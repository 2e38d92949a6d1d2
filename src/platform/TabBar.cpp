/*
 * Draws a strip of tab buttons and reports taps without changing the selection itself. setItems
 * keeps weak pointers to the items, and rebuild makes one button for each, in the same order, so a
 * button's index is its item's index. A tap goes out as tabTapped with that index. The choice
 * comes back through setSelectedIndex, which tells the base group and then sets the checked state
 * that paintEvent reads.
 */
#include "TabBar.h"

#include "TabBarItem.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>

namespace platform {
namespace {

// One tab: icon above a 12-point title, badge at the icon's top right.
class TabButton : public QAbstractButton
{
public:
    TabButton(TabBarItem *item, QWidget *parent)
        : QAbstractButton(parent)
        , m_item(item)
    {
        setCheckable(true);
        nameForReaders();
        // Title, image and badge changes all arrive through this one signal. With the button as
        // context, the connection ends when the button is deleted.
        connect(item, &TabBarItem::changed, this, [this] {
            nameForReaders();
            update();
        });
    }

    QColor tint;

protected:
    // The bar alone says which tab is chosen: a tap only asks for it, and
    // may be refused, or be a second tap on the chosen one.
    void nextCheckState() override {}

    void paintEvent(QPaintEvent *) override
    {
        // The item is held weakly and may be deleted before its button, which then paints nothing.
        if (!m_item)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool selected = isChecked();
        const QRect iconRect(width() / 2 - 13, 5, 26, 26);
        m_item->icon(selected).paint(&p, iconRect);

        QFont font = p.font();
        font.setPixelSize(12);
        p.setFont(font);
        p.setPen(selected ? tint : QColor(0x92, 0x92, 0x92));
        p.drawText(QRect(0, 32, width(), 15), Qt::AlignCenter, m_item->title());

        const QString badge = m_item->badgeValue();
        if (badge.isNull())
            return;
        QFont small = font;
        small.setPixelSize(11);
        const int textWidth = QFontMetrics(small).horizontalAdvance(badge);
        // Text 6 wide gives 16 and is raised to 18, a full circle; text 20 wide gives a pill of
        // 30. An empty, non-null badge becomes a dot of 10.
        const int w = badge.isEmpty() ? 10 : qMax(18, textWidth + 10);
        const int h = badge.isEmpty() ? 10 : 18;
        const QRectF bubble(iconRect.right() - 4, 2, w, h);
        QPainterPath path;
        path.addRoundedRect(bubble, h / 2.0, h / 2.0);
        p.fillPath(path, QColor(0xff, 0x3b, 0x30));
        p.setFont(small);
        p.setPen(Qt::white);
        p.drawText(bubble, Qt::AlignCenter, badge);
    }

private:
    // A tab is read by its title, its badge as its description.
    void nameForReaders()
    {
        setAccessibleName(m_item ? m_item->title() : QString());
        setAccessibleDescription(m_item ? m_item->badgeValue() : QString());
    }

    QPointer<TabBarItem> m_item;
};

} // namespace

TabBar::TabBar(QWidget *parent)
    : TabGroup(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TabBar::setItems(const QList<TabBarItem *> &items)
{
    m_items.clear();
    for (TabBarItem *item : items)
        m_items << item;
    rebuild();
}

QList<TabBarItem *> TabBar::items() const
{
    QList<TabBarItem *> out;
    for (const auto &item : m_items)
        out << item.data();
    return out;
}

void TabBar::setSelectedIndex(int index)
{
    TabGroup::setSelectedIndex(index);
    for (int i = 0; i < count(); ++i)
        tab(i)->setChecked(i == index);
}

void TabBar::setSelectedTintColor(const QColor &color)
{
    m_tint = color;
    for (int i = 0; i < count(); ++i) {
        // The cast relies on each tab being a TabButton, as rebuild makes them.
        static_cast<TabButton *>(tab(i))->tint = color;
        tab(i)->update();
    }
}

void TabBar::setBarColor(const QColor &color)
{
    m_barColor = color;
    update();
}

QWidget *TabBar::buttonAt(int index) const
{
    return tab(index);
}

void TabBar::rebuild()
{
    removeTabs();
    for (int i = 0; i < m_items.size(); ++i) {
        auto *button = new TabButton(m_items[i], this);
        button->tint = m_tint;
        connect(button, &QAbstractButton::clicked, this, [this, i] { emit tabTapped(i); });
        // addTab shows only tabs whose parent it changes, and this one already has the bar as
        // parent.
        button->show();
        addTab(button);
    }
    // Carries the old index over to the new buttons; an index past their end leaves none checked.
    setSelectedIndex(selectedIndex());
    layout();
}

void TabBar::layout()
{
    if (count() == 0)
        return;
    const int w = width() / count();
    // The last tab takes what the division leaves over: 320 wide with three tabs gives 106, 106
    // and 108.
    for (int i = 0; i < count(); ++i)
        tab(i)->setGeometry(i * w, 0, i == count() - 1 ? width() - i * w : w, height());
}

void TabBar::resizeEvent(QResizeEvent *)
{
    layout();
}

void TabBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_barColor);
}

} // namespace platform
