/*
 * Declares the bubble, whose public geometry fields are worked out from the side view and the
 * texts.
 */
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

class QLabel;

// The small pop-up over the chosen check-in day asking for the end date.
class MSSCalendarPopView : public QWidget
{
    Q_OBJECT
public:
    enum ArrowPosition { Left = 0, Middle = 1, Right = 2 };

    MSSCalendarPopView(QWidget *sideView, ArrowPosition arrowPosition);

    ArrowPosition arrowPosition = Middle;
    // In window coordinates, taken at construction; it does not follow the side view when that
    // scrolls.
    QRect sideViewInWindowRect;
    // The arrow tip's x in the bubble's own coordinates.
    qreal drawArrowStartX = 0;
    QWidget *backgroundView = nullptr;
    QLabel *topLabel = nullptr;
    QLabel *bottomLabel = nullptr;
    QString topLabelText() const;
    QString bottomLabelText() const;
    void setTopLabelText(const QString &text);
    void setBottomLabelText(const QString &text);
    void showWithAnimation();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateUI();

    QPointer<QWidget> m_sideView;
};
