#pragma once

#include "platform/TableViewCell.h"

#include <QVariantMap>

#include <functional>

class QLabel;
namespace platform {
class ImageView;
class TableView;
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

    // A traveller of the fill-in page: with its delete button and a disclosure
    // arrow; the whole document text is masked, type and number together.
    static train_OrderThreeTableViewCell *travellerRow(platform::TableView *tableView, const QVariantMap &entry,
                                                       int row, const std::function<void(int indexRow)> &onDelete);

    platform::ImageView *train_orderThree_UserIcon = nullptr;
    QLabel *train_orderThree_UserName = nullptr;
    QLabel *train_orderThree_Department = nullptr;
    QLabel *train_orderThree_Certificate = nullptr;
    ui::Button *train_orderTree_deleteBtn = nullptr;

    // The traveller's place in the page's list.
    int indexRow = 0;
    // The delete button: the row's traveller goes.
    std::function<void(int indexRow)> deleteBtnAction;

protected:
    void layoutSubviews() override;
};
