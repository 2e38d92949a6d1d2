#pragma once

#include "Sys_InternationalApply.h"

#include "platform/TableViewCell.h"

class QLabel;
namespace platform {
class ImageView;
}

// The head of the application detail: number, state badge and the flight
// lines (the return line only for a return trip).
class interTicketOrderOneTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    interTicketOrderOneTableViewCell(const QString &reuseIdentifier, const Sys_InternationalApply &applyModel,
                                     QWidget *parent = nullptr);

    static int heightFor(const Sys_InternationalApply &apply) { return apply.IA_AIRTYPE == "2" ? 112 : 80; }

    Sys_InternationalApply applyModel;
    QLabel *DetailsAmountLabel = nullptr;
    QLabel *orderDetailsStatus = nullptr;
    platform::ImageView *goImageView = nullptr;
    QLabel *goDateWithPathLab = nullptr;
    platform::ImageView *toImagheView = nullptr;
    QLabel *toDateWithPathLab = nullptr;

private:
    void loadUI();
};
