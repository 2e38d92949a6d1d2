#pragma once

#include "RoomTypeModel.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
namespace platform {
class ImageView;
}
namespace ui {
class Button;
}

// The header of a room type: its name, the first plan's price, the
// open/closed mark and "房型信息>>"; a tap anywhere else opens or closes it.
class HotelHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit HotelHeaderView(QWidget *parent = nullptr);

    ui::Button *title = nullptr;
    ui::Button *btn = nullptr;
    platform::ImageView *img = nullptr;
    QLabel *lowPrice = nullptr;
    ui::Button *details = nullptr;
    RoomTypeModel model;
    std::function<void(const QString &title)> block;
    std::function<void(const QStringList &content)> details_Block;
    QList<QVariant> roomArray; // kept for the layout; unused
    int row = 0;               // kept for the layout; unused
    bool openGroup = false;    // kept for the layout; unused

    void setModel(const RoomTypeModel &type);
    void headerView();
    void detailsTapped();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
