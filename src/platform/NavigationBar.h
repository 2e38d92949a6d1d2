#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QToolButton;

namespace platform {

class BarButtonItem;

// The bar above a navigation stack: a 20-point status strip, then 44 points
// with the back arrow or left items, a centred title or title view, and the
// right items. It shows what it is given; the navigation controller decides.
class NavigationBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int StatusBarHeight = 20;
    static constexpr int BarHeight = 44;
    static constexpr int Height = StatusBarHeight + BarHeight;

    explicit NavigationBar(QWidget *parent = nullptr);
    ~NavigationBar() override;

    QColor barColor() const { return m_barColor; }
    void setBarColor(const QColor &color);
    // Colour of the back arrow and the item buttons.
    QColor tintColor() const { return m_tintColor; }
    void setTintColor(const QColor &color);
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor &color);
    // Both at once: one restyling of the bar instead of two.
    void setColors(const QColor &tint, const QColor &title);

    QString title() const;
    void setTitle(const QString &title);
    // Replaces the title label; the bar never deletes it.
    QWidget *titleView() const { return m_titleView; }
    void setTitleView(QWidget *view);

    bool isBackButtonVisible() const;
    void setBackButtonVisible(bool visible);
    QToolButton *backButton() const { return m_backButton; }

    void setLeftItems(const QList<BarButtonItem *> &items);
    void setRightItems(const QList<BarButtonItem *> &items);
    // The widgets standing for the items, in item order.
    QList<QWidget *> leftWidgets() const;
    QList<QWidget *> rightWidgets() const;

signals:
    void backTapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // How a made button looks: when its item still looks so, the button stays.
    struct Look
    {
        QString title;
        QString imageName;
        bool enabled = true;
        bool operator==(const Look &) const = default;
    };

    struct ItemWidget
    {
        QPointer<QWidget> widget;
        bool borrowed; // an item's custom view: handed back, not deleted
        QPointer<BarButtonItem> item;
        Look look;
    };

    void setItems(QList<ItemWidget> &widgets, const QList<BarButtonItem *> &items);
    bool shows(const QList<ItemWidget> &widgets, const QList<BarButtonItem *> &items) const;
    static Look lookOf(const BarButtonItem *item);
    void layout();
    void applyColors();
    QList<ItemWidget> takeItems(const QList<BarButtonItem *> &items);
    QWidget *makeButton(BarButtonItem *item);
    void release(QList<ItemWidget> &widgets);
    static QList<QWidget *> widgetsOf(const QList<ItemWidget> &widgets);
    void releaseTitleView();

    QColor m_barColor;
    QColor m_tintColor;
    QColor m_titleColor;
    QToolButton *m_backButton;
    QLabel *m_titleLabel;
    QPointer<QWidget> m_titleView;
    QList<ItemWidget> m_left;
    QList<ItemWidget> m_right;
    bool m_colorsPending = false; // coloured while off screen: restyled as it shows
};

} // namespace platform
