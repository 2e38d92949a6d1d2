#include "detailButton.h"

#include "orders/OrderCellKit.h"
#include "platform/ImageView.h"

#include <QLabel>

detailButton::detailButton(const QRect &frame, const QString &status, const QString &name, const passengersModel &model,
                           QWidget *parent)
    : QPushButton(parent)
    , m_SeleModel(model)
{
    setGeometry(frame);
    setFlat(true);
    setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    const int w = frame.width();
    const int side = w * 4 / 5;
    avatar = orders::kit::icon(this, QRect((w - side) / 2, 0, side, side), QStringLiteral("ico_user_logo"));
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    nameLabel = orders::kit::label(this, QRect(0, side + 2, w, frame.height() - side - 2), name,
                                   QStringLiteral("#333333"), 14, Qt::AlignCenter);
    nameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    detailStatusLabel =
        orders::kit::label(this, QRect(0, 0, w * 3 / 4, 14), status, QStringLiteral("#ffffff"), 10, Qt::AlignCenter);
    detailStatusLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}
