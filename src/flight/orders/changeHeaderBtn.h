#pragma once

#include "passengersModel.h"

#include <QPushButton>

class QLabel;
namespace platform {
class ImageView;
}
namespace ui {
class Button;
}

// A passenger head of the refund and rebooking segment rows: avatar, name,
// state badge and a choice mark. The head keeps no choice of its own beyond
// its mark; the page that shows it keeps the choice.
class changeHeaderBtn : public QPushButton
{
    Q_OBJECT
public:
    changeHeaderBtn(const QRect &frame, const passengersModel &model, QWidget *parent = nullptr);
    ~changeHeaderBtn() override;

    QLabel *detailStatusLabel = nullptr; // on the head's parent, above the head
    QLabel *detailNameLabel = nullptr;
    platform::ImageView *HeadImage = nullptr;
    ui::Button *selectBtn = nullptr;

    const passengersModel &SeleModel() const { return m_SeleModel; }
    const QString &pe_Id() const { return m_pe_Id; }

    // Badge, mark and taps from the passenger's refund and rebooking states.
    void applyHeadRule();
    // Whether the passenger may be chosen at all.
    bool isChoosable() const { return m_choosable; }
    bool isMarked() const;
    void setMarked(bool marked);
    // A tap on a choosable head: flips its mark and takes no further taps
    // until the page has taken the new choice and enables it again. False
    // for a head that cannot be chosen.
    bool toggleMark();

private:
    passengersModel m_SeleModel;
    QString m_pe_Id;
    bool m_choosable = true;
};
