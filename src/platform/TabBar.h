#pragma once

#include "TabGroup.h"

#include <QColor>
#include <QList>
#include <QPointer>

namespace platform {

class TabBarItem;

// The strip of tabs at the bottom: icon over title, a red badge, one selected.
class TabBar : public TabGroup
{
    Q_OBJECT
public:
    static constexpr int Height = 49;

    explicit TabBar(QWidget *parent = nullptr);

    void setItems(const QList<TabBarItem *> &items);
    QList<TabBarItem *> items() const;

    void setSelectedIndex(int index);

    void setSelectedTintColor(const QColor &color);
    void setBarColor(const QColor &color);

    // The button of a tab, for taps in tests.
    QWidget *buttonAt(int index) const;

signals:
    void tabTapped(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    void layout();

    QList<QPointer<TabBarItem>> m_items;
    QColor m_tint{0x07, 0x9c, 0xeb};
    QColor m_barColor{249, 249, 249};
};

} // namespace platform
