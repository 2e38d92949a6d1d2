#pragma once

#include <QWidget>

namespace ui {
class Button;
}

// A card of three rounded parts and a cancel button whose taps are posted
// as the notifications "post", "pushdetails" and "cancel".
class AP_BackViewImg : public QWidget
{
    Q_OBJECT

public:
    explicit AP_BackViewImg(QWidget *parent = nullptr);

    ui::Button *topView() const { return m_topView; }
    QWidget *backView() const { return m_backView; }
    ui::Button *btnView() const { return m_btnView; }
    ui::Button *cancelBnt() const { return m_cancelBnt; }

    void details(QObject *sender = nullptr);
    void list(QObject *sender = nullptr);
    void cancel(QObject *sender = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layout();

    ui::Button *m_topView;
    QWidget *m_backView;
    ui::Button *m_btnView;
    ui::Button *m_cancelBnt;
};
