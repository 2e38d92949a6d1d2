#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class UWDatePickerViewDelegate;

namespace platform {
class Cover;
}

namespace ui {
class DateWheel;
}

// A full-screen pop-up with a date wheel, today's date as a caption and
// confirm and cancel buttons. It tells its delegate the confirmed day as
// "yyyy-MM-dd" together with the number the opener set in `type`.
//
// Made on the key window's overlay layer, window-sized and not yet shown:
// the opener sets delegate, type and maybe the wheel's date, then calls
// show(). It removes itself after confirm, cancel or a tap on the bare
// cover around the panel.
class UWDatePickerView : public QWidget
{
    Q_OBJECT

public:
    static UWDatePickerView *instanceDatePickerView();

    platform::Cover *backGroundBtn() const { return m_backGroundBtn; }
    QWidget *backgVIew() const { return m_backgVIew; }
    ui::DateWheel *datePickerView() const { return m_datePickerView; }
    QLabel *TodayDateLabel() const { return m_todayDateLabel; }
    QPushButton *sureBtn() const { return m_sureBtn; }
    QPushButton *cannelBtn() const { return m_cannelBtn; }

    // Not held: a delegate that is a QObject and is gone receives nothing.
    UWDatePickerViewDelegate *delegate() const;
    void setDelegate(UWDatePickerViewDelegate *delegate);

    qint32 type = 0;
    QString selectDate;

    void awakeFromNib();
    QString timeFormat() const;
    // The press pulse; nothing for a missing view.
    void animationbegin(QWidget *view);

    void sureBtnClick();
    void removeBtnClick();
    void backGroundBtnClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit UWDatePickerView(QWidget *host);
    void build();
    void layout(int W, int H);
    void fadeOut();

    platform::Cover *m_backGroundBtn = nullptr;
    QWidget *m_backgVIew = nullptr;
    ui::DateWheel *m_datePickerView = nullptr;
    QLabel *m_todayDateLabel = nullptr;
    QPushButton *m_sureBtn = nullptr;
    QPushButton *m_cannelBtn = nullptr;

    UWDatePickerViewDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_closing = false;
};
