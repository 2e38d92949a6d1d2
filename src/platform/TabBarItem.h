#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

namespace platform {

// What a screen shows in the tab bar: title, normal and selected image, badge.
class TabBarItem : public QObject
{
    Q_OBJECT
public:
    explicit TabBarItem(QObject *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    QString imageName() const { return m_imageName; }
    void setImageName(const QString &name);
    QString selectedImageName() const { return m_selectedImageName; }
    void setSelectedImageName(const QString &name);

    // No badge for a null text; an empty text shows a bare dot.
    QString badgeValue() const { return m_badgeValue; }
    void setBadgeValue(const QString &value);

    QIcon icon(bool selected) const;

signals:
    void changed();

private:
    QString m_title;
    QString m_imageName;
    QString m_selectedImageName;
    QString m_badgeValue;
};

} // namespace platform
