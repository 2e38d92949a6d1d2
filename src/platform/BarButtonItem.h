#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace platform {

// A button of the navigation bar: a title, a named image or a custom widget.
// The bar watches `changed()` so a screen can retitle or disable it later.
class BarButtonItem : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void()>;
    using ImageLoader = std::function<QIcon(const QString &imageName)>;

    static BarButtonItem *withTitle(const QString &title, Action action, QObject *parent = nullptr);
    static BarButtonItem *withImage(const QString &imageName, Action action, QObject *parent = nullptr);
    // The item owns `view` and deletes it with itself.
    static BarButtonItem *withCustomView(QWidget *view, QObject *parent = nullptr);

    ~BarButtonItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    QString imageName() const { return m_imageName; }
    void setImageName(const QString &imageName);
    QIcon icon() const;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    QWidget *customView() const { return m_customView; }

    Action action() const { return m_action; }
    void setAction(Action action);

    // What a tap does: runs the action unless the item is disabled.
    void trigger();

    // How image names become icons; an empty loader restores the default,
    // which looks the name up among the app's images.
    static void setImageLoader(ImageLoader loader);

signals:
    void changed();

private:
    explicit BarButtonItem(QObject *parent);

    QString m_title;
    QString m_imageName;
    bool m_enabled = true;
    Action m_action;
    QPointer<QWidget> m_customView;
};

} // namespace platform
