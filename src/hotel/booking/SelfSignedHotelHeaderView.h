#pragma once

#include "SysRoomsModel.h"

#include <QWidget>

#include <functional>

class QLabel;
namespace ui {
class Button;
}

// The header of an agreement room: name with the open/closed mark, area,
// floor and bed, price and the reserve button.
class SelfSignedHotelHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit SelfSignedHotelHeaderView(QWidget *parent = nullptr);

    // Which of the header's buttons was tapped: told by the button, never by
    // the values it carries (a room may well be numbered "1").
    enum class Action { Open, Reserve };

    QLabel *price = nullptr;
    ui::Button *reserved = nullptr;
    QLabel *descriptionadd = nullptr;
    ui::Button *roomType = nullptr;
    SysRoomsModel model;
    // Open: the room's HR_NO; Reserve: its HR_NO and HR_GUID.
    std::function<void(Action action, const QString &roomNo, const QString &roomGuid)> typeBlock;

    void setModel(const SysRoomsModel &room);
    void Open();
    void reservedTapped();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
