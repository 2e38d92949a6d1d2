#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace platform {

class BarButtonItem;

// What a screen shows in the navigation bar while it is on top.
//
// Items without a parent are adopted and deleted when replaced; a screen that
// swaps items back and forth (编辑 / 完成) keeps them by giving them a parent.
// The title view belongs to the navigation item.
class NavigationItem : public QObject
{
    Q_OBJECT

public:
    explicit NavigationItem(QObject *parent = nullptr);
    ~NavigationItem() override;

    QList<BarButtonItem *> leftBarButtonItems() const { return m_left; }
    void setLeftBarButtonItems(const QList<BarButtonItem *> &items);
    void setLeftBarButtonItem(BarButtonItem *item);

    QList<BarButtonItem *> rightBarButtonItems() const { return m_right; }
    void setRightBarButtonItems(const QList<BarButtonItem *> &items);
    void setRightBarButtonItem(BarButtonItem *item);

    QWidget *titleView() const { return m_titleView; }
    void setTitleView(QWidget *view);

    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides);

signals:
    void changed();

private:
    void replaceItems(QList<BarButtonItem *> &slot, const QList<BarButtonItem *> &items);

    QList<BarButtonItem *> m_left;
    QList<BarButtonItem *> m_right;
    QPointer<QWidget> m_titleView;
    bool m_hidesBackButton = false;
};

} // namespace platform
