#pragma once

#include "ui/Button.h"

#include <QPointer>

class QAbstractAnimation;

// The button between the two cities: its icon turns over, half a turn at
// every swap, so the arrows follow the cities they exchanged.
class SwapCitiesButton : public ui::Button
{
    Q_OBJECT
    Q_PROPERTY(qreal turn READ turn WRITE setTurn)

public:
    explicit SwapCitiesButton(QWidget *parent = nullptr);

    // The icon's angle now, in degrees.
    qreal turn() const { return m_turn; }
    void setTurn(qreal degrees);
    // Half a turn on from where the last one was going, over half a second.
    void turnOver();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_turn = 0;
    qreal m_goal = 0;
    QPointer<QAbstractAnimation> m_turning;
};
