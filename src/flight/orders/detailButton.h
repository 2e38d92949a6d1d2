#pragma once

#include "passengersModel.h"

#include "platform/ElidingLabel.h"

#include <QPushButton>

class QLabel;
namespace platform {
class ImageView;
}

// A passenger of a segment: a round avatar, the name under it and a state
// badge over the avatar's top edge. The creator colours and shows the badge.
class detailButton : public QPushButton
{
    Q_OBJECT
public:
    detailButton(const QRect &frame, const QString &detailStatus, const QString &name, const passengersModel &model,
                 QWidget *parent = nullptr);
    ~detailButton() override;

    const passengersModel &SeleModel() const { return m_SeleModel; }
    void setSeleModel(const passengersModel &model) { m_SeleModel = model; }

    platform::ImageView *HeadImage = nullptr;
    platform::ElidingLabel *detailNameLabel = nullptr;
    QLabel *detailStatusLabel = nullptr;

private:
    passengersModel m_SeleModel;
};
