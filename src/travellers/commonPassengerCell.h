#pragma once

#include "passengerModel.h"

#include "platform/TableViewCell.h"

class QLabel;

// A passenger row: name and department on one line, the first document beneath.
class commonPassengerCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit commonPassengerCell(QWidget *parent = nullptr);

    QLabel *nameLab = nullptr;
    QLabel *certificateLab = nullptr;
    QLabel *departmentLab = nullptr;

    const passengerModel &model() const { return m_model; }
    void setModel(const passengerModel &model);

    // "type  number" masked when the first document has more than three fields, else "证件  无".
    static QString certificateText(const QString &sysUserNo);

    void setEditing(bool editing, bool animated = false) override;

protected:
    void layoutSubviews() override;

private:
    passengerModel m_model;
    int m_shift = 0;
};
