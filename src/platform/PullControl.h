#pragma once

#include <QColor>
#include <QFont>
#include <QMap>
#include <QWidget>

namespace platform {

// What the pull-to-refresh header and the load-more footer share: a state
// text per state, drawn centred in their own font and colour.
class PullControl : public QWidget
{
    Q_OBJECT

public:
    void setTitleFont(const QFont &font);
    void setTitleColor(const QColor &color);

protected:
    PullControl(const QMap<int, QString> &titles, QWidget *parent);

    QString titleAt(int state) const { return m_titles.value(state); }
    void setTitleAt(int state, const QString &title);
    virtual int currentState() const = 0;
    virtual qreal titleOpacity() const { return 1; }

    void paintEvent(QPaintEvent *event) override;

private:
    QMap<int, QString> m_titles;
    QColor m_titleColor;
};

} // namespace platform
