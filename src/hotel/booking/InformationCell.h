#pragma once

#include "MainRoomModel.h"
#include "RoomModel.h"

#include "platform/TableViewCell.h"

// The hotel's services row on both detail pages: one icon per service code.
class InformationCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("InformationCellindexPath");
    InformationCell();

    QWidget *service = nullptr;
    MainRoomModel model;
    RoomModel roomModel;
    void setModel(const MainRoomModel &record);
    void setRoomModel(const RoomModel &record);

protected:
    void layoutSubviews() override;

private:
    void showServices(const QString &codes);
};
