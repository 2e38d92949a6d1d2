/*
 * Draws a chosen traveller and turns presses on its three buttons into signals. The owner sets a
 * "tag" property on the buttons, and a press reads it back to say which traveller is meant;
 * setMainDict fills the texts and lays the row out again. Text lines are placed downwards from the
 * name, each starting below the one before, so moving one shifts those under it.
 */
#include "KeyCustomerTravellerCell.h"

#include "booking/InsuranceCopiesButton.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/DatePoor.h"

#include <QLabel>

const QString SpecialTravellerCell::DeleteUserNotification = QStringLiteral("AP_User_NameTableViewCelldeleteUser");

namespace {

QLabel *label(QWidget *parent, int size, const QString &color = {})
{
    auto *l = new QLabel(parent);
    QFont font = l->font();
    font.setPixelSize(size);
    l->setFont(font);
    // Without a colour no style sheet is set, and the label keeps its inherited text colour.
    if (!color.isEmpty())
        l->setStyleSheet(QStringLiteral("color: %1;").arg(color));
    return l;
}

} // namespace

SpecialTravellerCell::SpecialTravellerCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    deleget = new ui::Button(content);
    deleget->setImage(platform::Images::named(QStringLiteral("ico_delete_to")));
    portrait = new platform::ImageView(content);
    portrait->setImageNamed(QStringLiteral("ico_user_logo"));
    name = label(content, 14);
    nameType = label(content, 12);
    nameType->setText(QStringLiteral("身份证"));
    costcenter = label(content, 12);
    hyx_BX = label(content, 12, QStringLiteral("#6d6d6d"));
    hyx_BX->setText(QStringLiteral("航意险"));
    go_BX = booking::insuranceCopiesButton(content, false);
    to_BX = booking::insuranceCopiesButton(content, true);
    triangle = new platform::ImageView(content);
    triangle->setImageNamed(QStringLiteral("icon_log_select"));
    connect(deleget, &QPushButton::clicked, this, [this] { pressDelete(); });
    connect(go_BX, &QPushButton::clicked, this, [this] { pressGo(); });
    connect(to_BX, &QPushButton::clicked, this, [this] { pressTo(); });
}

// Missing keys read as empty strings, so a partial dictionary still fills the row; an empty cost
// name gets a fixed text in its place.
void SpecialTravellerCell::setMainDict(const QJsonObject &dictionary)
{
    m_mainDict = dictionary;
    auto text = [&dictionary](const char *key) { return dictionary.value(QLatin1String(key)).toString(); };
    name->setText(QStringLiteral("%1   %2").arg(text("userName"), text("orgName")));
    nameType->setText(DatePoor::stringNSMakeRange(QStringLiteral("%1   %2").arg(text("userType"), text("userNo"))));
    const QString cost = text("costName");
    costcenter->setText(QStringLiteral("成本中心   %1").arg(cost.isEmpty() ? QStringLiteral("暂无成本中心") : cost));
    // Layout looks at whether to_BX is hidden, so hiding it before this call also moves the
    // insurance label.
    layoutSubviews();
}

// Announces one press in two ways, first to notification listeners and then by signal, so a page
// should act on one of them. A button without a tag reports 0.
void SpecialTravellerCell::pressDelete()
{
    const int tag = deleget->property("tag").toInt();
    platform::NotificationCenter::defaultCenter().postNotification(DeleteUserNotification, this, {{"object", tag}});
    emit specialTraveller_block(tag);
}

void SpecialTravellerCell::pressGo()
{
    emit bx_block(go_BX->property("tag").toInt(), 1);
}

void SpecialTravellerCell::pressTo()
{
    emit bx_block(to_BX->property("tag").toInt(), 2);
}

void SpecialTravellerCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    // triangle is the last piece created; until it exists there is nothing complete to place.
    if (!triangle)
        return;
    const int w = contentView()->width();
    const int h = contentView()->height();
    deleget->setGeometry(0, 0, 50, h);
    portrait->setGeometry(50, 25, 40, 40);
    triangle->setGeometry(w - 10 - 18, (h - 18) / 2, 18, 18);
    // right() is x + width - 1, hence the + 1: 89 + 1 + 15 starts the texts at x 105.
    const int left = portrait->geometry().right() + 1 + 15;
    name->setGeometry(left, 15, triangle->x() - 5 - left, 18);
    nameType->setGeometry(left, name->geometry().bottom() + 1 + 5, name->width(), 16);
    costcenter->setGeometry(left, nameType->geometry().bottom() + 1 + 5, triangle->x() + 5 - left, 16);
    go_BX->setGeometry(left, costcenter->geometry().bottom() + 1, name->width(), 20);
    to_BX->setGeometry(left, go_BX->geometry().bottom() + 1, name->width(), 20);
    // With one button shown the insurance label is centred on it, at y 84; with two, on the line
    // where they meet, at y 95.
    const int centreY = to_BX->isHidden() ? go_BX->geometry().center().y() : go_BX->geometry().bottom() + 1;
    const QSize size = hyx_BX->sizeHint();
    hyx_BX->setGeometry(portrait->geometry().center().x() - size.width() / 2, centreY - size.height() / 2, size.width(),
                        size.height());
}
