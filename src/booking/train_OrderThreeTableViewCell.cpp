/*
 * Shows one traveller and reports a press of the delete button by row number. The constructor
 * builds the children and connects the button, show replaces the texts, and layoutSubviews places
 * everything from the content view's width. The row number is the public indexRow, which show does
 * not touch, so whoever fills a row has to set it as well or a reused row reports its former
 * place.
 */
#include "train_OrderThreeTableViewCell.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "ui/Button.h"

#include <QLabel>

const QString train_OrderThreeTableViewCell::Identifier = QStringLiteral("train_OrderThreeTableViewCell");

namespace {

// The parent owns the label returned. The color replaces %1 in the style sheet, and the object
// name lets findChild reach the label.
QLabel *label(QWidget *parent, const QString &name, qreal size, const QString &color)
{
    auto *out = new QLabel(parent);
    out->setObjectName(name);
    out->setFont(platform::Fonts::system(size));
    out->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color));
    return out;
}

} // namespace

train_OrderThreeTableViewCell::train_OrderThreeTableViewCell(QWidget *parent)
    : platform::TableViewCell(Style::Default, Identifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    QWidget *content = contentView();
    train_orderThree_UserIcon = new platform::ImageView(content);
    train_orderThree_UserIcon->setImageNamed(QStringLiteral("ioc_passenger"));
    train_orderThree_UserIcon->setContentMode(platform::ImageView::ScaleAspectFit);
    train_orderThree_UserName =
        label(content, QStringLiteral("train_orderThree_UserName"), 15, QStringLiteral("#333333"));
    train_orderThree_Department =
        label(content, QStringLiteral("train_orderThree_Department"), 13, QStringLiteral("#6d6d6d"));
    train_orderThree_Certificate =
        label(content, QStringLiteral("train_orderThree_Certificate"), 13, QStringLiteral("#6d6d6d"));
    train_orderTree_deleteBtn = new ui::Button(content);
    train_orderTree_deleteBtn->setObjectName(QStringLiteral("train_orderTree_deleteBtn"));
    train_orderTree_deleteBtn->setAccessibleName(QStringLiteral("删除乘车人"));
    train_orderTree_deleteBtn->setImage(platform::Images::named(QStringLiteral("icon_delete_user")));
    // indexRow is read at the moment of the press, not when the connection is made. A row moved
    // from place 2 to place 1 emits 1 once its indexRow has been updated.
    connect(train_orderTree_deleteBtn, &QPushButton::clicked, this, [this] { emit deleteBtnAction(indexRow); });
}

void train_OrderThreeTableViewCell::show(const QString &name, const QString &department, const QString &document)
{
    train_orderThree_UserName->setText(name);
    train_orderThree_Department->setText(department);
    train_orderThree_Certificate->setText(document);
    setAccessibleName(name);
}

void train_OrderThreeTableViewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int width = contentView()->width();
    // The button fills the left 44 pixels and the icon follows it. Nothing here asks whether the
    // button is visible, so the texts stay at 70 when it is hidden.
    train_orderTree_deleteBtn->setGeometry(0, 0, 44, 70);
    train_orderThree_UserIcon->setGeometry(44, 26, 18, 18);
    const int left = 70;
    // Name and department share the width, and the department takes the odd pixel. A width of 321
    // leaves 241: 120 for the name, 121 for the department. Below 80 the text width is held at 0.
    const int textWidth = std::max(0, width - left - 10);
    train_orderThree_UserName->setGeometry(left, 8, textWidth / 2, 22);
    train_orderThree_Department->setGeometry(left + textWidth / 2, 8, textWidth - textWidth / 2, 22);
    train_orderThree_Certificate->setGeometry(left, 38, textWidth, 22);
}
