#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

class QAbstractAnimation;
class QWidget;
namespace platform {
class TabGroup;
}
namespace ui {
class Button;
}

// The keyword page's tabs over its lists: a row of tabs with the grey rule
// under them and the blue marker over the chosen one, and below them one
// page per tab side by side, turned a whole page at a time by a tap on a
// tab or a swipe. The lists themselves are the page's.
class KeywordTabPages : public QObject
{
    Q_OBJECT
public:
    static constexpr int TabHeight = 44;

    // Laid in root: the tabs titled in order, tagged from firstTag on.
    KeywordTabPages(QWidget *root, const QStringList &titles, int firstTag, QObject *parent = nullptr);
    // Takes the tabs and the pages with it.
    ~KeywordTabPages() override;

    const QList<ui::Button *> &tabs() const { return m_tabs; }
    // Where the pages are made, and the pages in the order of the tabs.
    QWidget *pagesHost() const { return m_pagesHost; }
    void addPage(QWidget *page) { m_pages << page; }
    const QList<QWidget *> &pages() const { return m_pages; }

    void layout(int width, int height);
    // The tab at a position (0 first) is chosen and its page turned to.
    void selectTab(int index);
    int selectedTab() const;
    // The part of the pages in view, in the pages' host's coordinates.
    QRect inView() const;
    void setTabsVisible(bool visible);

signals:
    // The pages moved, by a swipe or a tap on a tab.
    void pagesMoved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followSwipe(qreal dx);
    void endSwipe(qreal dx);

    QPointer<QWidget> m_tabBar;
    // The tabs alone, so that a reader finds nothing else in their list; the
    // rule and the marker lie beside it in m_tabBar.
    platform::TabGroup *m_tabGroup = nullptr;
    QList<ui::Button *> m_tabs;
    QWidget *footerView = nullptr;
    QPointer<QWidget> footerScrollView;
    QWidget *m_pagesHost = nullptr;
    QList<QWidget *> m_pages;
    QPointer<QAbstractAnimation> m_pagesMove;
};
