#pragma once

#include "platform/ElidingLabel.h"
#include "platform/TableViewCell.h"

class QLabel;
namespace platform {
class ImageView;
}
namespace ui {
class Button;
}

// A chosen traveller: name, department, document type and masked number, a
// delete button and, where insurance is offered, "航意险" with one copies
// button per leg. The page fills the texts and places the insurance views.
class AP_User_NameTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    // Posted with the pressed delete button's tag under "object".
    static const QString DeleteUserNotification;

    explicit AP_User_NameTableViewCell(const QString &reuseIdentifier = QStringLiteral("AP_User_NameTableViewCell"),
                                       QWidget *parent = nullptr);

    platform::ImageView *userIcon = nullptr;
    platform::ElidingLabel *name = nullptr;
    QLabel *department = nullptr;
    QLabel *typeNumber = nullptr;
    QLabel *typeNo = nullptr;
    ui::Button *deleter = nullptr;
    QLabel *casualty = nullptr;
    ui::Button *insurance = nullptr;
    ui::Button *returnTrip = nullptr;

    int gotoIinsurance = 0;

    // The insurance views: hidden when not offered, placed for one or two legs.
    void showInsurance(bool offered, int legs);

    void pressInsurance();
    void pressReturnTrip();
    void deleteUser();

signals:
    // An insurance button was tapped: its tag and the leg, 1 outbound or 2 return.
    void blockUser_Name(int tag, int leg);
    // The delete button was tapped: its tag.
    void nameBlock(int tag);

protected:
    void layoutSubviews() override;

private:
    bool m_offered = false;
    int m_legs = 1;
};
