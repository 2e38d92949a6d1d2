#pragma once

#include "passengersModel.h"

#include <QPushButton>

class QLabel;
namespace platform {
class ImageView;
}

// A passenger of a segment: avatar, name under it, state badge on its corner.
class detailButton : public QPushButton
{
    Q_OBJECT
public:
    detailButton(const QRect &frame, const QString &status, const QString &name, const passengersModel &model,
                 QWidget *parent = nullptr);

    const passengersModel &SeleModel() const { return m_SeleModel; }
    void setSeleModel(const passengersModel &model) { m_SeleModel = model; }

    platform::ImageView *avatar = nullptr;
    QLabel *nameLabel = nullptr;
    QLabel *detailStatusLabel = nullptr;

private:
    passengersModel m_SeleModel;
};
