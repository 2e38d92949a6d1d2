#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QAbstractButton;

namespace platform {

// What every switch between lists or pages is built on: a widget holding
// the buttons that are its tabs and which of them is chosen. It owns the
// selection and what a screen reader hears (the group as a list of page
// tabs, the chosen tab alone selected); how the tabs are drawn and laid out,
// and what a tap asks for, stay with the switch built on it.
class TabGroup : public QWidget
{
    Q_OBJECT

public:
    static constexpr int NoTab = -1;

    explicit TabGroup(QWidget *parent = nullptr);

    // Adds a tab after the others; the group becomes its parent.
    void addTab(QAbstractButton *tab);
    // Deletes every tab.
    void removeTabs();
    int count() const { return int(m_tabs.size()); }
    QAbstractButton *tab(int index) const;

    int selectedIndex() const { return m_selected; }
    // The tab at index reads as the chosen one and the others not; NoTab, or
    // an index no tab has, leaves none chosen. Draws and reports nothing.
    void setSelectedIndex(int index);

private:
    QList<QPointer<QAbstractButton>> m_tabs;
    int m_selected = NoTab;
};

} // namespace platform
