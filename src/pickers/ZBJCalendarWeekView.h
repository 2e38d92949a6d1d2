#pragma once

#include <QList>
#include <QMarginsF>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;

// The row of weekday titles, Sunday first.
class ZBJCalendarWeekView : public QWidget
{
    Q_OBJECT
public:
    explicit ZBJCalendarWeekView(QWidget *parent = nullptr);

    QMarginsF contentInsets;
    QStringList adjustedSymbols;
    QList<QLabel *> labels() const { return m_labels; }
    // Lets the owner configure each label (position 0-6).
    void setConfigure(std::function<void(QLabel *label, int weekday)> configure);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layout(int W, int H);

    QList<QLabel *> m_labels;
};
