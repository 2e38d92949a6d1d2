#pragma once

#include "platform/ColorView.h"
#include "ui/Button.h"

#include <QPointer>

class QLabel;

namespace platform {
class ImageView;
}

// The header of the application form's travellers: "员工  X" with their
// number, and the buttons that add one by hand or look colleagues up.
class StaffHeader : public platform::ColorView
{
    Q_OBJECT
public:
    enum class Action { Add = 0, LookUp = 1 };
    Q_ENUM(Action)

    explicit StaffHeader(QWidget *parent = nullptr);

    QPointer<QLabel> number;

    // The number of travellers the form lists.
    void setCount(qsizetype count);

signals:
    // One of the two buttons was tapped.
    void addOrLookupBlock(StaffHeader::Action action);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ui::Button *action(Action which, const QString &image, const QString &name);
    void layout();

    QPointer<platform::ImageView> m_icon;
    QPointer<QLabel> m_title;
    QPointer<ui::Button> m_add;
    QPointer<ui::Button> m_lookUp;
    QPointer<QWidget> m_line;
};
