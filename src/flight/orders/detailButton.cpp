#include "detailButton.h"

#include "orders/OrderCellKit.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"

#include <QLabel>
#include <QRegion>

detailButton::detailButton(const QRect &frame, const QString &detailStatus, const QString &name,
                           const passengersModel &model, QWidget *parent)
    : QPushButton(parent)
    , m_SeleModel(model)
{
    setGeometry(frame);
    // The head draws no text of its own: a screen reader names it by the passenger.
    setAccessibleName(name);
    setFlat(true);
    setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    const int w = frame.width();
    const int side = w * 4 / 5;
    const int left = w / 10;
    HeadImage = orders::icon(this, QRect(left, 0, side, side), QStringLiteral("ico_user_logo"));
    HeadImage->setMask(QRegion(0, 0, side, side, QRegion::Ellipse));
    HeadImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int gap = qRound(0.00829 * (H - 64));
    // 14 and 10 points whatever the screen; a long name ends in "…" within the head's width.
    detailNameLabel = new platform::ElidingLabel(this);
    detailNameLabel->setText(name);
    detailNameLabel->setGeometry(0, side + gap, w, 18);
    detailNameLabel->setFont(platform::Fonts::system(14));
    detailNameLabel->setAlignment(Qt::AlignCenter);
    orders::setTextColor(detailNameLabel, QColor(QStringLiteral("#333333")));
    detailNameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The badge is wider than the head and reaches past the button's right edge, so it stands on the button's
    // parent, beside the head rather than inside it, where three characters would be cut off.
    QWidget *badgeParent = parent ? parent : this;
    const QPoint badgeOrigin = (parent ? frame.topLeft() : QPoint()) + QPoint(left + qRound(0.0267 * W), 0);
    detailStatusLabel = new QLabel(detailStatus, badgeParent);
    detailStatusLabel->setGeometry(QRect(badgeOrigin, QSize(qRound(0.1467 * W), 18)));
    detailStatusLabel->setAlignment(Qt::AlignCenter);
    detailStatusLabel->setStyleSheet(QStringLiteral("color: white; border-radius: 5px;"));
    detailStatusLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    detailStatusLabel->setFont(platform::Fonts::system(10));
}

detailButton::~detailButton()
{
    if (detailStatusLabel && detailStatusLabel->parent() != this)
        delete detailStatusLabel;
}
