#pragma once

#include "platform/TableViewCell.h"

class QLabel;
namespace platform {
class ImageView;
}
namespace ui {
class Button;
}

// A traveller of a train order: icon, name, department, document and, on the
// fill-in page, a delete button (the confirm page hides it).
class train_OrderThreeTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static const QString Identifier; // "train_OrderThreeTableViewCell"

    explicit train_OrderThreeTableViewCell(QWidget *parent = nullptr);

    void show(const QString &name, const QString &department, const QString &document);

    platform::ImageView *train_orderThree_UserIcon = nullptr;
    QLabel *train_orderThree_UserName = nullptr;
    QLabel *train_orderThree_Department = nullptr;
    QLabel *train_orderThree_Certificate = nullptr;
    ui::Button *train_orderTree_deleteBtn = nullptr;

    // The traveller's place in the page's list.
    int indexRow = 0;

signals:
    // The delete button: the row's traveller goes.
    void deleteBtnAction(int indexRow);

protected:
    void layoutSubviews() override;
};
